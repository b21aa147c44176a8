#pragma once
// A detector whose sequence restarts when two watched actions are more than `maxDelay` seconds
// (UTC) apart; a break action restarts it too. After a reset the first watched action also resets
// before it is counted.
#include "engine/core/DateTime.h"
#include "foundation/IActionHandler.h"

namespace Vantor {

class DelayActionHandler : public IActionHandler {
public:
    DelayActionHandler(std::vector<EGameAction> actions, std::vector<EGameAction> breakActions, float maxDelay,
                       Callback callback);
    DelayActionHandler(EGameAction action, std::vector<EGameAction> breakActions, float maxDelay, Callback callback);
    DelayActionHandler(std::vector<EGameAction> actions, EGameAction breakAction, float maxDelay, Callback callback);
    DelayActionHandler(EGameAction action, EGameAction breakAction, float maxDelay, Callback callback);

    void Action() override;
    void Break() override;
    void Reset() override;
    virtual void CheckDelay();

protected:
    float _maxDelay = 0.0f;
    engine::DateTime _lastAction = engine::DateTime::MinValue();
};

}  // namespace Vantor
