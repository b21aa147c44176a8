/*
 * Builds the title screen in one pass of TitleScene::Start, which creates the objects and returns.
 * The objects carrying the game's services come first, then the camera, then a canvas holding the
 * title, the wheel of letters, the panel and the progress line. Place and Label do the repeated
 * set-up of position, size and text. The progress line is left empty here and gets its text later,
 * from the TitleProgressLabel attached to it.
 */
#include "app/TitleScene.h"

#include "app/TitleProgressLabel.h"
#include "foundation/SoundManager.h"
#include "shell/ApplicationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

#include <cmath>
#include <string>

namespace pellow {

namespace {

engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size)
{
    auto* rt = go->GetRectTransform();
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// Creates a new UI object under parent and returns its text component, so a caller can reach the
// object again through GetGameObject.
engine::Text* Label(engine::Transform* parent, const std::string& text, engine::Vector2 position, engine::Vector2 size,
                    int fontSize, engine::Color color, engine::FontStyle style)
{
    auto* go = engine::GameObject::CreateUI("Label", parent);
    Place(go, position, size);
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFontStyle(style);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text takes no pointer hits, which leaves them to whatever lies behind it.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

void TitleScene::Start()
{
    // The root object of the game starts its services, as the menu scene will.
    engine::GameObject::Create("ApplicationController")->AddComponent<Vantor::ApplicationController>();
    engine::GameObject::Create("SoundManager")->AddComponent<Vantor::SoundManager>();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::FromBytes(38, 70, 83));

    auto* root = engine::GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    engine::Transform* canvas = root->GetTransform();

    Label(canvas, "Pellow", {0, 560}, {1000, 220}, 170, engine::Color::FromBytes(244, 222, 170), engine::FontStyle::Bold);
    Label(canvas, "слова · words", {0, 400}, {1000, 90}, 56, engine::Color::FromBytes(233, 196, 106),
          engine::FontStyle::Regular);

    // A letter wheel: a disc with the title's letters around it, joined by a line.
    auto* disc = engine::GameObject::CreateUI("Wheel", canvas);
    Place(disc, {0, -260}, {700, 700});
    auto* discImage = disc->AddComponent<engine::Image>();
    discImage->SetShape(engine::Image::Shape::Circle);
    discImage->SetColor(engine::Color(1, 1, 1, 0.12f));

    const std::string letters[] = {"P", "E", "L", "L", "O", "W"};
    // Has to match the number of entries in letters, which the loop indexes up to n - 1.
    const int n = 6;
    std::vector<engine::Vector2> path;
    for (int i = 0; i < n; ++i) {
        // Starts at the top and goes counterclockwise in steps of 60 degrees: i = 0 lies at (0,
        // 240), i = 1 at about (-208, 120).
        const float a = engine::Mathf::PI * 0.5f + 2 * engine::Mathf::PI * i / n;
        const engine::Vector2 at{std::cos(a) * 240, std::sin(a) * 240};
        // The first four letters, P, E, L and L, form the joined word. The bubble colour below
        // uses the same limit, so the two must change together.
        if (i < 4)
            path.push_back(at);
        auto* letter = engine::GameObject::CreateUI("Letter", disc->GetTransform());
        Place(letter, at, {150, 150});
        auto* bubble = letter->AddComponent<engine::Image>();
        bubble->SetShape(engine::Image::Shape::Circle);
        bubble->SetColor(i < 4 ? engine::Color::FromBytes(231, 111, 81) : engine::Color::FromBytes(244, 162, 97));
        Label(letter->GetTransform(), letters[i], {0, 0}, {150, 150}, 84, engine::Color::White(), engine::FontStyle::Bold);
    }
    auto* line = engine::GameObject::CreateUI("Line", disc->GetTransform());
    // Same size as the disc and no offset, so the points worked out for the letters serve the line
    // unchanged.
    Place(line, {0, 0}, {700, 700});
    auto* lineRenderer = line->AddComponent<engine::UILineRenderer>();
    lineRenderer->SetPoints(path);
    lineRenderer->SetLineThickness(18);
    lineRenderer->SetColor(engine::Color(1, 1, 1, 0.55f));
    // The line goes under the letters.
    line->GetTransform()->SetAsFirstSibling();

    auto* button = engine::GameObject::CreateUI("Panel", canvas);
    Place(button, {0, -780}, {560, 140});
    auto* panel = button->AddComponent<engine::Image>();
    panel->SetShape(engine::Image::Shape::RoundedRectangle);
    // Half the height of 140, which makes both ends full half circles.
    panel->SetCornerRadius(70);
    panel->SetColor(engine::Color::FromBytes(42, 157, 143));
    Label(button->GetTransform(), "Play", {0, 0}, {560, 140}, 64, engine::Color::White(), engine::FontStyle::Bold);

    engine::Text* progress = Label(canvas, "", {0, -900}, {1000, 80}, 44, engine::Color::FromBytes(233, 196, 106),
                                   engine::FontStyle::Regular);
    // The label has to be set before TitleProgressLabel::Start runs, since that returns at once
    // without one and the line would stay empty.
    progress->GetGameObject()->AddComponent<TitleProgressLabel>()->SetLabel(progress);
}

} // namespace pellow
