/*
 * Matches incoming actions against the watch and break lists and records the watched ones.
 * Subclasses decide in Action when the sequence is complete and then call Invoke.
 */
#include "foundation/IActionHandler.h"

#include <algorithm>

namespace Vantor {

IActionHandler::IActionHandler(std::vector<EGameAction> actions, std::vector<EGameAction> breakActions,
                               Callback callback)
    : _actions(std::move(actions)), _breakActions(std::move(breakActions)), _callback(std::move(callback)) {}

IActionHandler::IActionHandler(EGameAction action, std::vector<EGameAction> breakActions, Callback callback)
    : IActionHandler(std::vector<EGameAction>{action}, std::move(breakActions), std::move(callback)) {}

IActionHandler::IActionHandler(std::vector<EGameAction> actions, EGameAction breakAction, Callback callback)
    : IActionHandler(std::move(actions), std::vector<EGameAction>{breakAction}, std::move(callback)) {}

IActionHandler::IActionHandler(EGameAction action, EGameAction breakAction, Callback callback)
    : IActionHandler(std::vector<EGameAction>{action}, std::vector<EGameAction>{breakAction}, std::move(callback)) {}

void IActionHandler::CheckAction(EGameAction action, const std::any& data) {
    Data = data;
    if (!Active) return;
    const auto contains = [action](const std::vector<EGameAction>& list) {
        return std::find(list.begin(), list.end(), action) != list.end();
    };
    // Break actions are tested first, so an action in both lists only breaks and is not recorded.
    if (contains(_breakActions)) {
        Break();
    } else if (contains(_actions)) {
        _detectActions.push_back(action);
        Action();
    }
}

void IActionHandler::Reset() { _detectActions.clear(); }

// Active goes off before the callback, so an action published from it cannot trigger this detector
// again. Recorded actions are cleared afterwards, so the callback can still read them; if it sets
// Active again, the detector stays on.
void IActionHandler::Invoke() {
    Active = false;
    if (_callback) _callback(this);
    Reset();
}

}  // namespace Vantor
