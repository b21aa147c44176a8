/*
 * Sends an action to the matching half of a flag's pair and reports changes.
 */
#include "foundation/IStateParam.h"

#include "foundation/GameLog.h"
#include "foundation/GameStateController.h"

namespace Vantor {

void IStateParam::EventHandler(EGameAction action, const std::any& data) {
    if (action == _activeAction)
        OnActiveAction(data);
    else if (action == _inactiveAction)
        OnInactiveAction(data);
}

void IStateParam::Changed(bool silent) {
    // The callback runs before the log line, which therefore shows the value after any change it
    // made.
    if (!silent && _changeCallback) _changeCallback();
    if (GameStateController::EnableLogs) GameLog::Log("GameState -> {0} -> {1}", _id, IsActive());
}

}  // namespace Vantor
