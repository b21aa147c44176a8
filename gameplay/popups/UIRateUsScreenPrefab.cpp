/*
 * Builds the rating popup on the shared popup template, adding the question, a row of stars and
 * the accept button to its panel. The stars and the button go to the popup through Setup, and only
 * then is the root activated, so the popup has its widgets when it starts.
 */
#include "gameplay/popups/UIRateUsScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/UIRateUsScreen.h"

namespace Vantor::Words {

using P = UI::Palette;

namespace {
UIRateUsStar* BuildStar(engine::Transform* parent, int index) {
    // The index starts at 0 and the name at 1. Subtracting 2 centres a row of five, at -320, -160,
    // 0, 160 and 320, so this number has to change along with StarsCount.
    auto* go = PopupWidgets::Node(parent, "Star" + std::to_string(index + 1), {140, 140}, {(index - 2) * 160.0f, 40});
    auto* back = go->AddComponent<engine::Image>();
    back->SetShape(engine::Image::Shape::Circle);
    back->SetColor(P::Track);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    auto* litObject = PopupWidgets::Node(go->GetTransform(), "Lit", {140, 140});
    auto* lit = litObject->AddComponent<engine::Image>();
    lit->SetShape(engine::Image::Shape::Circle);
    lit->SetColor(P::Gold);
    // The lit circle covers the button's own graphic, so it must let taps through.
    lit->SetRaycastTarget(false);
    PopupWidgets::Label(go->GetTransform(), "Star", "★", 100, engine::Color::White(), {140, 140}, {0, 4});
    auto* star = go->AddComponent<UIRateUsStar>();
    star->Setup(button, lit);
    return star;
}
}  // namespace

void UIRateUsScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIRateUsScreenPrefab::Build(engine::Transform* parent) {
    auto parts = PopupTemplate::Build<UIRateUsScreen>(parent, "UIRateUsScreen", {900, 900},
                                                      PopupWidgets::Term("RateUsButtonTitle"));
    PopupWidgets::Label(parts.panel, "Question", PopupWidgets::Term("RateUs_Description"), 54, P::Ink, {760, 200},
                        {0, 230});
    std::vector<UIRateUsStar*> stars;
    // The order matters: the screen uses a star's place in this list as its rating index, so it
    // must run from left to right.
    for (int i = 0; i < StarsCount; ++i) stars.push_back(BuildStar(parts.panel, i));
    engine::Button* accept = PopupWidgets::PushButton(parts.panel, "AcceptButton", PopupWidgets::Term("Ok"), {520, 170},
                                                      {0, -250}, P::Green);
    parts.popup->Setup(stars, accept);
    parts.root->SetActive(true);
    return parts.root;
}

engine::GameObject* UIRateUsScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<UIRateUsScreen>(parent, "UIRateUsScreen", Path);
}

}  // namespace Vantor::Words
