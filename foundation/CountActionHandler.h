#pragma once
// Calls back on the n-th watched action since it was (re)activated or broken; with a window above
// 0, a gap longer than the window between two watched actions starts the count again at 1.
#include "foundation/DelayActionHandler.h"

namespace Vantor {

class CountActionHandler : public DelayActionHandler {
public:
    CountActionHandler(std::vector<EGameAction> actions, std::vector<EGameAction> breakActions, int needCount,
                       float maxDelay, Callback callback);
    CountActionHandler(EGameAction action, std::vector<EGameAction> breakActions, int needCount, float maxDelay,
                       Callback callback);
    CountActionHandler(std::vector<EGameAction> actions, EGameAction breakAction, int needCount, float maxDelay,
                       Callback callback);
    CountActionHandler(EGameAction action, EGameAction breakAction, int needCount, float maxDelay, Callback callback);

    void Action() override;
    void Reset() override;

    int Count() const { return _count; }

protected:
    int _needCount = 0;
    int _count = 0;
};

}  // namespace Vantor
