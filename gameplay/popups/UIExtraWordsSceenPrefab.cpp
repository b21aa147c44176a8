/*
 * Builds the extra-words popup in code: the template supplies the root, the panel and the popup
 * component, the widgets are hung on the panel, and Setup hands the popup the ones it works with.
 * Register ties Build to Path, and BuildWrapper passes the same Path to the template's wrapper, so
 * the two stay matched through that one constant.
 */
#include "gameplay/popups/UIExtraWordsSceenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/UIExtraWordsSceen.h"
#include "meta/ChestController.h"
#include "meta/ChestControllerPrefab.h"

namespace Vantor::Words {

using P = UI::Palette;

void UIExtraWordsSceenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIExtraWordsSceenPrefab::Build(engine::Transform* parent) {
    auto parts = PopupTemplate::Build<UIExtraWordsSceen>(parent, "UIExtraWordsSceen", {920, 1300},
                                                         PopupWidgets::Term("ExtraTitle"));
    auto* glow = PopupWidgets::Node(parts.panel, "Glow", {420, 420}, {0, 320});
    auto* glowImage = glow->AddComponent<engine::Image>();
    glowImage->SetShape(engine::Image::Shape::Circle);
    glowImage->SetColor(engine::Color(1, 0.9f, 0.6f, 1));
    // Decoration only, so it is kept out of hit testing and cannot swallow a tap.
    glowImage->SetRaycastTarget(false);
    // The chest's animator drives its own scale, so a holder sizes it.
    auto* holder = PopupWidgets::Node(glow->GetTransform(), "ChestHolder", {420, 400});
    // At 0.75 the 420 by 400 holder takes up 315 by 300 inside the glow.
    holder->GetTransform()->SetLocalScale({0.75f, 0.75f, 1});
    engine::GameObject* chest = ChestControllerPrefab::Build(holder->GetTransform());

    PopupWidgets::Label(parts.panel, "Hint", PopupWidgets::Term("ExtraWordsPopupText"), 42, P::SoftInk, {780, 130},
                        {0, 60});
    engine::Slider* slider = PopupWidgets::ProgressBar(parts.panel, "Progress", {700, 80}, {0, -60}, P::Gold);
    engine::Text* count = PopupWidgets::Label(slider->GetTransform(), "Count", "", 54, P::Ink, {680, 80}, {0, 2}, true);

    auto* card = PopupWidgets::Node(parts.panel, "WordsCard", {780, 320}, {0, -290});
    PopupWidgets::RoundedImage(card, engine::Color::White(), 40)->SetRaycastTarget(false);
    engine::Text* words = PopupWidgets::Label(card->GetTransform(), "Words", "", 50, P::Ink, {720, 280}, {0, 0}, true);

    engine::Button* back =
        PopupWidgets::PushButton(parts.panel, "BackButton", PopupWidgets::Term("Ok"), {460, 150}, {0, -530}, P::Green);
    // The words and count labels are both Text pointers, so swapping them would still compile;
    // keep to the order of Setup's signature. Setup comes before the root is activated, so the
    // popup has its widgets by then.
    parts.popup->Setup(back, words, count, slider, chest->GetComponent<ChestController>());
    parts.root->SetActive(true);
    return parts.root;
}

engine::GameObject* UIExtraWordsSceenPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<UIExtraWordsSceen>(parent, "UIExtraWordsSceen", Path);
}

}  // namespace Vantor::Words
