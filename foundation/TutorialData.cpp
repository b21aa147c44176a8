/*
 * Reads and writes the per-step flags through PlayerPrefsManager, keyed by the step's text; None
 * is never stored and always reads as not done.
 */
#include "foundation/TutorialData.h"

#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

bool TutorialData::IsDoneTutorialStep(ETutorialStep step) {
    if (step == ETutorialStep::None) return false;
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::ETutorialStep, ToString(step), false, false);
}

void TutorialData::FinishTutorialStep(ETutorialStep step) {
    if (step == ETutorialStep::None) return;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::ETutorialStep, ToString(step), true, false, true);
    // Raised after the flag is written, and again if the same step is finished twice.
    onTutorComplete.Invoke(step);
}

}  // namespace Vantor
