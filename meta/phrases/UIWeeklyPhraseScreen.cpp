/*
 * Finds or builds the weekly phrase popup and prepares it before showing. An inactive or expired
 * phrase is renewed first, and the result decides whether the phrase panel or the empty text
 * appears.
 */
#include "meta/phrases/UIWeeklyPhraseScreen.h"

#include "engine/core/Engine.h"
#include "meta/WeeklyPhrasesController.h"
#include "meta/phrases/UIWeeklyPhraseScreenPrefab.h"

namespace Vantor::Screens::WeeklyPhrases {

UIWeeklyPhraseScreen* UIWeeklyPhraseScreen::Instance() {
    if (UIWeeklyPhraseScreen* popup = PopupScreenSingleton<UIWeeklyPhraseScreen>::Instance()) return popup;
    // Nothing is built during shutdown, so callers must accept null.
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UIWeeklyPhraseScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UIWeeklyPhraseScreen>() : nullptr;
}

void UIWeeklyPhraseScreen::OnBeforeShow() {
    UI::IResourcesPopupScreen<UIWeeklyPhraseScreen>::OnBeforeShow();
    // A wrapper stops here, leaving the phrase and the new-letter flag untouched.
    if (IsResourcesWrapper()) return;
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases) return;
    if (!phrases->IsActive() || WeeklyPhrasesController::IsTimeIsUp()) phrases->InitializeNewPhrase();
    // Read after the renewal, which may still leave no active phrase.
    const bool active = phrases->IsActive();
    // A rewarded phrase is shown too: its chest stays open until the week ends.
    if (active && _weeklyPhrases) _weeklyPhrases->Initialize();
    if (_weeklyPhrases) _weeklyPhrases->GetGameObject()->SetActive(active);
    if (_emptyText) _emptyText->SetActive(!active);
    if (_phrasePage) _phrasePage->CheckTimerState();
    phrases->SetHasNewOpenLetter(false);
}

}  // namespace Vantor::Screens::WeeklyPhrases
