/*
 * Runs a letter shuffle on a tap and blocks further taps until it finishes. The first shuffle goes
 * through a tutorial that calls Shuffle when it is done; later ones call it directly. The
 * _isShuffled flag is set in Shuffle and cleared by the callback handed to shuffleLetters.
 */
#include "gameplay/screen/UIShuffleButton.h"

#include "engine/core/Debug.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/TutorialData.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "puzzle/LevelItemExtensions.h"
#include "services/AnalyticsController.h"

namespace Vantor::Words {

bool UIShuffleButton::IsCanUse(const LevelItemPtr& level) {
    // A null level gives false. The comparison is strict, so a level that compares equal to "1_1"
    // counts only once it is completed.
    return level && (level->IsCompleted() || LevelItemExtensions::CompareTo(level.get(), FirstLevelId) > 0);
}

void UIShuffleButton::OnShuffleLettersClick() {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    // A tap does nothing without a letters controller, while that controller is paused, or while a
    // shuffle is running.
    if (!hub || hub->IsPaused() || _isShuffled) return;
    engine::Debug::Log("UIShuffleButton -> OnShuffleLettersClick");
    if (GameStateController::Instance().IsLetterSelect.Value())
        GameEventsManager::LogActionHandler(EGameAction::LetterSelectDisable);
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::FirstShuffle)) {
        Shuffle();
        return;
    }
    TapFeedback::PlaySound(ESound::button_click);
    // The step is marked as finished before the tutorial is shown, so the next tap takes the
    // direct path above.
    TutorialData::FinishTutorialStep(ETutorialStep::FirstShuffle);
    // The tutorial may outlast the button, so the callback holds a Ref and tests it before
    // shuffling.
    engine::Ref<UIShuffleButton> self = this;
    GameplayLinks::showFirstShuffle([self] {
        if (self) self->Shuffle();
    });
}

void UIShuffleButton::Shuffle() {
    // Set before anything else, so that a tap arriving during the shuffle is turned away.
    _isShuffled = true;
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Start);
    Analytics::AnalyticsController::TrackUsedShuffle(Analytics::EAnalyticsFlags::AppMetrica);
    OnPress();
    TapFeedback::Play(ESound::button_shuffle_click);
    engine::Ref<UIShuffleButton> self = this;
    GameplayLinks::shuffleLetters(_shuffleDelay, [self] {
        // Only the flag needs the button; the finish event is logged even if the button is gone.
        if (self) self->_isShuffled = false;
        GameEventsManager::LogActionHandler(EGameAction::Shuffle_Finish);
    });
}

}  // namespace Vantor::Words
