/*
 * Times the gap between watched actions and restarts the sequence when it exceeds _maxDelay.
 * Action checks the gap and then stores the current time, while Break goes straight to Reset.
 * Reset is virtual, so a derived class clears its own progress on both paths.
 */
#include "foundation/DelayActionHandler.h"

#include "engine/core/Clock.h"

namespace Vantor {

DelayActionHandler::DelayActionHandler(std::vector<EGameAction> actions, std::vector<EGameAction> breakActions,
                                       float maxDelay, Callback callback)
    : IActionHandler(std::move(actions), std::move(breakActions), std::move(callback)), _maxDelay(maxDelay) {}

DelayActionHandler::DelayActionHandler(EGameAction action, std::vector<EGameAction> breakActions, float maxDelay,
                                       Callback callback)
    : IActionHandler(action, std::move(breakActions), std::move(callback)), _maxDelay(maxDelay) {}

DelayActionHandler::DelayActionHandler(std::vector<EGameAction> actions, EGameAction breakAction, float maxDelay,
                                       Callback callback)
    : IActionHandler(std::move(actions), breakAction, std::move(callback)), _maxDelay(maxDelay) {}

DelayActionHandler::DelayActionHandler(EGameAction action, EGameAction breakAction, float maxDelay, Callback callback)
    : IActionHandler(action, breakAction, std::move(callback)), _maxDelay(maxDelay) {}

void DelayActionHandler::Action() {
    // Checked before the new time is stored, otherwise the measured gap would be about zero.
    CheckDelay();
    _lastAction = engine::Clock::UtcNow();
}

void DelayActionHandler::Break() { Reset(); }

void DelayActionHandler::Reset() {
    IActionHandler::Reset();
    _lastAction = engine::DateTime::MinValue();
}

void DelayActionHandler::CheckDelay() {
    // A window of zero or less turns the time limit off.
    if (_maxDelay <= 0.0f) return;
    const double elapsed = (engine::Clock::UtcNow() - _lastAction).TotalSeconds();
    // The comparison is strict: with a window of 2 s, a gap of exactly 2 s continues the sequence
    // and 2.1 s resets it.
    if (elapsed > static_cast<double>(_maxDelay)) Reset();
}

}  // namespace Vantor
