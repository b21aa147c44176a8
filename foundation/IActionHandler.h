#pragma once
// A detector on the game event bus: watches a set of actions and calls back once a sequence is
// complete, unless one of its break actions comes first.
#include <any>
#include <functional>
#include <vector>

#include "foundation/EGameAction.h"

namespace Vantor {

class IActionHandler {
public:
    using Callback = std::function<void(IActionHandler* handler)>;

    IActionHandler(std::vector<EGameAction> actions, std::vector<EGameAction> breakActions, Callback callback);
    IActionHandler(EGameAction action, std::vector<EGameAction> breakActions, Callback callback);
    IActionHandler(std::vector<EGameAction> actions, EGameAction breakAction, Callback callback);
    IActionHandler(EGameAction action, EGameAction breakAction, Callback callback);
    virtual ~IActionHandler() = default;

    // Stores the data; an inactive detector stops there. A break action breaks; a watched one
    // (that does not also break) is recorded and counted.
    virtual void CheckAction(EGameAction action, const std::any& data);
    virtual void Action() = 0;
    virtual void Break() = 0;
    virtual void Reset();
    // Deactivates, calls back with itself, then resets.
    virtual void Invoke();

    // The watched actions recorded since the last reset; the last one completed the sequence.
    std::vector<EGameAction> DetectActions() const { return _detectActions; }

    bool Active = true;
    std::any Data;

protected:
    std::vector<EGameAction> _actions;
    std::vector<EGameAction> _breakActions;
    Callback _callback;
    std::vector<EGameAction> _detectActions;
};

}  // namespace Vantor
