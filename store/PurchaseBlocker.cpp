/*
 * Covers a purchase window while a purchase runs, remembering whether it launched the activity
 * indicator so that one started elsewhere is left alone.
 */
#include "store/PurchaseBlocker.h"

#include "foundation/ui/ActivityIndicatorControllerPrefab.h"

namespace Vantor::Store {

void PurchaseBlocker::Activate() {
    if (_blockImage) _blockImage->SetActive(true);
    if (UI::ActivityIndicatorController* indicator = UI::ActivityIndicatorControllerPrefab::Ensure()) {
        indicator->LaunchIndicator();
        _indicatorLaunched = true;
    }
}

void PurchaseBlocker::Deactivate() {
    if (_blockImage) _blockImage->SetActive(false);
    // A repeated call ends here, so one launch is stopped only once.
    if (!_indicatorLaunched) return;
    _indicatorLaunched = false;
    if (UI::ActivityIndicatorController* indicator = UI::ActivityIndicatorController::Instance())
        indicator->StopIndicator(false);
}

}  // namespace Vantor::Store
