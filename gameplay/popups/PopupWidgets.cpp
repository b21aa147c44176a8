/*
 * Supplies the building blocks from which the popups are put together: panels, labels, buttons,
 * bars, backdrop and panel animation keys. Most builders start from Node, which creates a sized
 * and placed UI object, and add images, text or controls to it. They return the part the caller
 * goes on to wire or animate, while the parent transform decides where it sits in the tree.
 * Decorative images have raycasts turned off so that they do not take touches meant for other
 * elements.
 */
#include "gameplay/popups/PopupWidgets.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/ui/Canvas.h"
#include "foundation/LocalizationManager.h"

namespace Vantor::Words {

engine::GameObject* PopupWidgets::Node(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                       engine::Vector2 position) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta(size);
    go->GetRectTransform()->SetAnchoredPosition(position);
    return go;
}

engine::Image* PopupWidgets::RoundedImage(engine::GameObject* go, engine::Color color, float radius) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::RoundedRectangle);
    image->SetCornerRadius(radius);
    image->SetColor(color);
    return image;
}

// Two nested rounded rectangles make the rim: the outer one has the rim colour and the inner one
// is inset by 14 at the sides and top and 22 at the bottom. A 900 by 1100 panel thus gets a face
// of 872 by 1064. The outer object is returned, so children added to it are drawn over the face.
engine::GameObject* PopupWidgets::Panel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position, engine::Color face, engine::Color rim) {
    auto* panel = Node(parent, name, size, position);
    RoundedImage(panel, rim, 64);
    auto* inner = engine::GameObject::CreateUI("Face", panel->GetTransform());
    inner->GetRectTransform()->Stretch();
    inner->GetRectTransform()->SetOffsetMin({14, 22});
    inner->GetRectTransform()->SetOffsetMax({-14, -14});
    RoundedImage(inner, face, 52)->SetRaycastTarget(false);
    return panel;
}

engine::Text* PopupWidgets::Label(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                                  engine::Color color, engine::Vector2 boxSize, engine::Vector2 position, bool bold) {
    engine::Text* label = UI::UITextLabel::Add(Node(parent, name, boxSize, position), text, size, color, bold);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Long or translated text shrinks to fit its box, down to half the requested size: a label of
    // size 76 may go down to 38.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(size / 2);
    label->SetResizeTextMaxSize(size);
    return label;
}

std::string PopupWidgets::Term(const std::string& key) { return LocalizationManager::GetLocalization(key); }

// The button sits on a darker base whose lowest 12 units stay visible under the raised face.
// Proportions follow the height: at 180 the corner radius is 81 and the caption size is 75, cut
// down from 75.6. An empty caption creates no label, leaving the face free for other content.
engine::Button* PopupWidgets::PushButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                                         engine::Vector2 size, engine::Vector2 position, engine::Color color) {
    auto* go = Node(parent, name, size, position);
    RoundedImage(go, UI::Palette::Darker(color, 0.72f), size.y * 0.45f);
    auto* faceObject = engine::GameObject::CreateUI("Face", go->GetTransform());
    faceObject->GetRectTransform()->Stretch();
    faceObject->GetRectTransform()->SetOffsetMin({0, 12});
    auto* face = RoundedImage(faceObject, color, size.y * 0.45f);
    auto* button = go->AddComponent<engine::Button>();
    // The face is the target graphic, so the button's state changes show on it and not on the
    // darker base.
    button->SetTargetGraphic(face);
    if (!caption.empty())
        Label(faceObject->GetTransform(), "Caption", caption, static_cast<int>(size.y * 0.42f), engine::Color::White(),
              {size.x - 40, size.y - 20}, {0, 0}, true);
    return button;
}

engine::Button* PopupWidgets::RoundButton(engine::Transform* parent, const std::string& name, const std::string& glyph,
                                          float diameter, engine::Vector2 position, engine::Color color) {
    auto* go = Node(parent, name, {diameter, diameter}, position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(color);
    // Touches are tested against the circle, so the corners of the square box do not press the
    // button.
    image->SetUseShapeForRaycast(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    Label(go->GetTransform(), "Glyph", glyph, static_cast<int>(diameter * 0.6f), engine::Color::White(),
          {diameter, diameter}, {0, 4}, true);
    return button;
}

// A display-only slider: it takes no input, and the caller moves the fill by setting the value on
// the returned slider. The corner radius of half the height gives the bar round ends.
engine::Slider* PopupWidgets::ProgressBar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 position, engine::Color fill) {
    auto* go = Node(parent, name, size, position);
    RoundedImage(go, UI::Palette::Track, size.y / 2)->SetRaycastTarget(false);
    auto* area = engine::GameObject::CreateUI("Fill Area", go->GetTransform());
    area->GetRectTransform()->Stretch();
    auto* fillObject = engine::GameObject::CreateUI("Fill", area->GetTransform());
    fillObject->GetRectTransform()->Stretch();
    RoundedImage(fillObject, fill, size.y / 2)->SetRaycastTarget(false);
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetFillRect(fillObject->GetRectTransform());
    slider->SetInteractable(false);
    slider->SetValue(0);
    return slider;
}

// Does the job without a slider: the fill image keeps its full size and is revealed horizontally
// by its fill amount. The caller changes that amount on the returned image, starting from 0.
engine::Image* PopupWidgets::FillBar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position, engine::Color fill) {
    auto* go = Node(parent, name, size, position);
    RoundedImage(go, UI::Palette::Track, size.y / 2)->SetRaycastTarget(false);
    auto* fillObject = engine::GameObject::CreateUI("Fill", go->GetTransform());
    fillObject->GetRectTransform()->Stretch();
    auto* image = RoundedImage(fillObject, fill, size.y / 2);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0);
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* PopupWidgets::Backdrop(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("Fade", parent);
    go->GetRectTransform()->Stretch();
    auto* image = go->AddComponent<engine::Image>();
    // Takes only the colour channels from the palette and sets alpha to 0, so the backdrop stays
    // invisible until its owner fades it in.
    image->SetColor(engine::Color(UI::Palette::Backdrop.r, UI::Palette::Backdrop.g, UI::Palette::Backdrop.b, 0));
    return image;
}

void PopupWidgets::OwnCanvas(engine::GameObject* go, int order) {
    auto* canvas = go->AddComponent<engine::Canvas>();
    // Without the override the canvas would keep the sorting of its parent canvas and the order
    // set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

// The panel grows from 0.6 to full scale in 0.3 seconds; OutBack carries it slightly past full
// size before it settles.
std::vector<UI::ScreenTweener::Point> PopupWidgets::ShowPoints() {
    return {{0, {0, 0}, engine::Ease::Linear, {0.6f, 0.6f, 1}, engine::Ease::Linear},
            {0.3f, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::OutBack}};
}

// Closing is quicker, 0.2 seconds down to half scale, and InBack swells the panel a little before
// it shrinks. It begins at full scale, where ShowPoints ends, so the panel does not jump.
std::vector<UI::ScreenTweener::Point> PopupWidgets::HidePoints() {
    return {{0, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear},
            {0.2f, {0, 0}, engine::Ease::Linear, {0.5f, 0.5f, 1}, engine::Ease::InBack}};
}

}  // namespace Vantor::Words
