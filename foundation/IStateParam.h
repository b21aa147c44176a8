#pragma once
// A game state flag driven by a pair of game actions: one sets it, the other clears it.
#include <any>
#include <functional>
#include <string>

#include "foundation/EGameAction.h"

namespace Vantor {

class IStateParam {
public:
    using ChangeCallback = std::function<void()>;

    IStateParam(std::string id, EGameAction activeAction, EGameAction inactiveAction, ChangeCallback changeCallback)
        : _id(std::move(id)),
          _changeCallback(std::move(changeCallback)),
          _activeAction(activeAction),
          _inactiveAction(inactiveAction) {}
    virtual ~IStateParam() = default;

    virtual bool IsActive() const = 0;
    virtual void EventHandler(EGameAction action, const std::any& data);
    virtual void OnActiveAction(const std::any& data) = 0;
    virtual void OnInactiveAction(const std::any& data) = 0;

    explicit operator bool() const { return IsActive(); }
    const std::string& Id() const { return _id; }

    // A missing flag reads as false.
    static bool IsActive(const IStateParam* param) { return param && param->IsActive(); }

protected:
    void Changed(bool silent);

    std::string _id;
    ChangeCallback _changeCallback;
    EGameAction _activeAction;
    EGameAction _inactiveAction;
};

}  // namespace Vantor
