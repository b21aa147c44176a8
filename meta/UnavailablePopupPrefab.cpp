/*
 * Assembles a popup window in code: a canvas on the root, a main object holding the fade and the
 * panel, and on the panel a title, a note and an OK button. The finished parts are then handed to
 * the popup component. Create passes in an inactive root, and switching it on is the last step, so
 * the popup becomes active with its references already set. Texts are looked up while building, so
 * they are in the language current at that moment.
 */
#include "meta/UnavailablePopupPrefab.h"
#include "foundation/ui/UITextLabel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/ScreenTweener.h"

namespace Vantor {

namespace {

engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, int size,
                      engine::Color color) {
    engine::Text* label = UI::UITextLabel::Add(engine::GameObject::CreateUI(name, parent), text, size, color);
    // Wrapping lets a long translation break into lines inside its rect.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return label;
}

}  // namespace

void UnavailablePopupPrefab::Build(engine::GameObject* root, UI::IPopupScreen* popup, const std::string& titleKey) {
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A scene root needs a scaler of its own; under a parent the nested canvas has to override
    // sorting, or SortingOrder would have no effect.
    if (!root->GetTransform()->Parent()) {
        root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    } else {
        canvas->SetOverrideSorting(true);
    }
    canvas->SetSortingOrder(SortingOrder);

    auto* main = engine::GameObject::CreateUI("Main", root->GetTransform());
    main->GetRectTransform()->Stretch();
    auto* group = main->AddComponent<engine::CanvasGroup>();
    auto* fadeObject = engine::GameObject::CreateUI("Fade", main->GetTransform());
    fadeObject->GetRectTransform()->Stretch();
    auto* fade = fadeObject->AddComponent<engine::Image>();
    fade->SetColor(engine::Color(0, 0, 0, 0));

    auto* panel = engine::GameObject::CreateUI("Panel", main->GetTransform());
    engine::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->SetSizeDelta({860, 620});
    auto* background = panel->AddComponent<engine::Image>();
    background->SetShape(engine::Image::Shape::RoundedRectangle);
    background->SetCornerRadius(60);
    background->SetColor(engine::Color::FromBytes(255, 248, 235));

    auto* title = AddText(panel->GetTransform(), "Title", LocalizationManager::GetLocalization(titleKey), 76,
                          engine::Color::FromBytes(120, 66, 30));
    title->SetFontStyle(engine::FontStyle::Bold);
    engine::RectTransform* titleRect = title->GetRectTransform();
    // Stretched along the panel's top edge: 860 - 80 = 780 wide and 150 high, starting 30 below
    // the edge and so ending at 180.
    titleRect->SetAnchorMin({0, 1});
    titleRect->SetAnchorMax({1, 1});
    titleRect->SetPivot({0.5f, 1});
    titleRect->SetSizeDelta({-80, 150});
    titleRect->SetAnchoredPosition({0, -30});

    auto* message = AddText(panel->GetTransform(), "Message", LocalizationManager::GetLocalization(MessageKey), 52,
                            engine::Color::FromBytes(110, 90, 75));
    engine::RectTransform* messageRect = message->GetRectTransform();
    messageRect->Stretch();
    // The insets leave 620 - 200 - 190 = 230 of height for the note, clear of the title above
    // (down to 180) and the button below (up to 50 + 140 = 190).
    messageRect->SetOffsetMin({60, 200});
    messageRect->SetOffsetMax({-60, -190});

    auto* ok = engine::GameObject::CreateUI("OkButton", panel->GetTransform());
    engine::RectTransform* okRect = ok->GetRectTransform();
    okRect->SetAnchorMin({0.5f, 0});
    okRect->SetAnchorMax({0.5f, 0});
    okRect->SetPivot({0.5f, 0});
    okRect->SetSizeDelta({420, 140});
    okRect->SetAnchoredPosition({0, 50});
    auto* okImage = ok->AddComponent<engine::Image>();
    okImage->SetShape(engine::Image::Shape::RoundedRectangle);
    // Half the button's height of 140, which makes its ends fully round.
    okImage->SetCornerRadius(70);
    okImage->SetColor(engine::Color::FromBytes(255, 146, 64));
    auto* okButton = ok->AddComponent<engine::Button>();
    okButton->SetTargetGraphic(okImage);
    AddText(ok->GetTransform(), "Label", LocalizationManager::GetLocalization("Ok"), 60, engine::Color::White())
        ->GetRectTransform()
        ->Stretch();

    auto* tweener = root->AddComponent<UI::ScreenTweener>();
    // The first key list grows the panel from 0.6 to full scale, the second shrinks it back to
    // 0.6.
    tweener->Setup(panelRect,
                   {{0, {0, 0}, engine::Ease::Linear, {0.6f, 0.6f, 1}, engine::Ease::Linear},
                    {0.3f, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::OutBack}},
                   {{0, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear},
                    {0.2f, {0, 0}, engine::Ease::Linear, {0.6f, 0.6f, 1}, engine::Ease::InQuad}});
    popup->SetMainGameObject(main);
    popup->SetMainCanvas(canvas);
    popup->SetMainCanvasGroup(group);
    popup->SetScreenTweener(tweener);
    popup->SetFadeImage(fade);
    popup->AddCloseButton(okButton);
    // Comes after the wiring, so that nothing run by activation meets a half-built popup.
    root->SetActive(true);
}

}  // namespace Vantor
