/*
 * Builds the dictionary popup's widget tree in code and hands the finished pieces to the popup
 * component. Register ties Build to Path in the prefab registry, and BuildWrapper passes the same
 * Path on, so both ends must keep using that one constant. Build creates the shared popup frame
 * first, hangs the word, the card and the page row under its panel, and calls Setup last, when all
 * the widgets exist.
 */
#include "gameplay/popups/UIWordsDictionaryScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/UIWordsDictionaryScreen.h"

namespace Vantor::Words {

using P = UI::Palette;

void UIWordsDictionaryScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIWordsDictionaryScreenPrefab::Build(engine::Transform* parent) {
    auto parts = PopupTemplate::Build<UIWordsDictionaryScreen>(parent, "UIWordsDictionaryScreen", {920, 1300},
                                                               PopupWidgets::Term("Screen_WordsDictionary"));
    engine::Text* word = PopupWidgets::Label(parts.panel, "Word", "", 96, P::Ribbon, {800, 150}, {0, 400}, true);

    auto* card = PopupWidgets::Node(parts.panel, "DescriptionCard", {780, 640}, {0, -10});
    PopupWidgets::RoundedImage(card, engine::Color::White(), 40);
    auto* viewport = engine::GameObject::CreateUI("Viewport", card->GetTransform());
    viewport->GetRectTransform()->Stretch();
    viewport->GetRectTransform()->SetOffsetMin({30, 30});
    viewport->GetRectTransform()->SetOffsetMax({-30, -30});
    // Zero alpha, so the image adds no colour over the white card.
    viewport->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    viewport->AddComponent<engine::Mask>();
    auto* content = engine::GameObject::CreateUI("Content", viewport->GetTransform());
    engine::RectTransform* contentRect = content->GetRectTransform();
    // Anchored along the viewport's top edge with the pivot there too, so a longer text grows
    // downwards and its first line stays in place.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    // The width offset of 0 keeps the viewport's width, 780 - 2 * 30 = 720. The height of 580 is
    // the viewport's own, 640 - 60; the fitter below then follows the text's preferred height.
    contentRect->SetSizeDelta({0, 580});
    auto* description = content->AddComponent<engine::Text>();
    description->SetFontSize(50);
    description->SetColor(P::Ink);
    description->SetAlignment(engine::TextAnchor::UpperLeft);
    description->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    description->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    description->SetRaycastTarget(false);
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = card->AddComponent<engine::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetHorizontal(false);

    engine::Button* left = PopupWidgets::RoundButton(parts.panel, "LeftPageButton", "‹", 150, {-280, -480}, P::Blue);
    engine::Button* right = PopupWidgets::RoundButton(parts.panel, "RightPageButton", "›", 150, {280, -480}, P::Blue);
    engine::Text* pages = PopupWidgets::Label(parts.panel, "Pages", "", 64, P::SoftInk, {300, 120}, {0, -480}, true);

    // The three texts share one type, as do the two buttons, so swapped arguments would still
    // compile.
    parts.popup->Setup(word, description, scroll, pages, left, right);
    parts.root->SetActive(true);
    return parts.root;
}

engine::GameObject* UIWordsDictionaryScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<UIWordsDictionaryScreen>(parent, "UIWordsDictionaryScreen", Path);
}

}  // namespace Vantor::Words
