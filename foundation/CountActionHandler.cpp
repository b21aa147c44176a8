/*
 * Counts watched actions on top of the gap timing in DelayActionHandler and calls Invoke once the
 * count reaches _needCount. Action first lets the base class compare the time since the last
 * action, which may call the virtual Reset and so clear _count. The constructors differ only in
 * taking one action or a list for each role.
 */
#include "foundation/CountActionHandler.h"

namespace Vantor {

CountActionHandler::CountActionHandler(std::vector<EGameAction> actions, std::vector<EGameAction> breakActions,
                                       int needCount, float maxDelay, Callback callback)
    : DelayActionHandler(std::move(actions), std::move(breakActions), maxDelay, std::move(callback)),
      _needCount(needCount) {}

CountActionHandler::CountActionHandler(EGameAction action, std::vector<EGameAction> breakActions, int needCount,
                                       float maxDelay, Callback callback)
    : DelayActionHandler(action, std::move(breakActions), maxDelay, std::move(callback)), _needCount(needCount) {}

CountActionHandler::CountActionHandler(std::vector<EGameAction> actions, EGameAction breakAction, int needCount,
                                       float maxDelay, Callback callback)
    : DelayActionHandler(std::move(actions), breakAction, maxDelay, std::move(callback)), _needCount(needCount) {}

CountActionHandler::CountActionHandler(EGameAction action, EGameAction breakAction, int needCount, float maxDelay,
                                       Callback callback)
    : DelayActionHandler(action, breakAction, maxDelay, std::move(callback)), _needCount(needCount) {}

void CountActionHandler::Action() {
    // Must run before the increment: with a window of 2 s, actions at 0, 1 and 5 s give counts 1,
    // 2, 1.
    DelayActionHandler::Action();
    ++_count;
    if (_count >= _needCount) Invoke();
}

void CountActionHandler::Reset() {
    DelayActionHandler::Reset();
    _count = 0;
}

}  // namespace Vantor
