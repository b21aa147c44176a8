/*
 * Runs a countdown as a coroutine that compares the chosen clock with the alarm time, writes the
 * remaining time as text, and ends by hiding the label and calling back. StartTimer picks the
 * clock, replaces a running countdown and launches TimerCoroutine; subclasses supply SetVisible
 * and SetTimerText. _timerCoroutine marks a countdown as running, and StopTimer, also reached on
 * disable and destroy, clears it without a callback.
 */
#include "foundation/ui/BaseUITimerText.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "foundation/CoroutineExecutor.h"

namespace Vantor::UI {

std::vector<int> BaseUITimerText::Factors(ETimerStyle style) {
    switch (style) {
        case ETimerStyle::MM_SS:
            return {60, 0};
        case ETimerStyle::SS:
            return {0};
        case ETimerStyle::HH_MM:
            return {3600, 60};
        case ETimerStyle::HH_MM_SS:
        default:
            return {3600, 60, 0};
    }
}

std::string BaseUITimerText::FormatTime(ETimerStyle style, double totalSeconds) {
    std::string text;
    // For 3725.9 seconds HH_MM_SS takes 3725 / 3600 = 1, leaves 125.9, takes 125 / 60 = 2, leaves
    // 5.9 and gives 01:02:05. MM_SS has no hour part, so it gives 62:05.
    for (int factor : Factors(style)) {
        const auto whole = static_cast<long long>(std::trunc(totalSeconds));
        long long value = whole;
        if (factor > 0) {
            value = whole / factor;
            totalSeconds -= static_cast<double>(value * factor);
        }
        if (!text.empty()) text += ':';
        text += fmt::format("{:02}", value);
    }
    return text;
}

void BaseUITimerText::StartTimer(engine::DateTime alarmTime, bool useUtcTime, std::function<void()> callback) {
    _lastTimeString.clear();
    // Now() reads through getDateTime, so the clock must be set before the alarm time is compared
    // with it.
    if (useUtcTime)
        getDateTime = [] { return engine::Clock::UtcNow(); };
    else
        getDateTime = [] { return engine::Clock::Now(); };
    if (alarmTime < Now()) {
        StopTimer();
        if (callback) callback();
        return;
    }
    _alarmTime = alarmTime;
    CoroutineExecutor::Stop(_timerCoroutine);
    _timerCoroutine = CoroutineExecutor::LocalExecute(TimerCoroutine(std::move(callback)), GetGameObject());
}

void BaseUITimerText::StopTimer() {
    CoroutineExecutor::Stop(_timerCoroutine);
    _timerCoroutine = {};
    SetVisible(false);
    _lastTimeString.clear();
}

void BaseUITimerText::OnDisable() { StopTimer(); }

void BaseUITimerText::OnDestroy() { StopTimer(); }

void BaseUITimerText::Alarm(std::function<void()> callback) {
    SetVisible(false);
    // The handle is dropped before the callback, which may start a new countdown whose handle
    // would otherwise be overwritten.
    _timerCoroutine = {};
    if (callback) callback();
    onAlarm.Invoke();
}

void BaseUITimerText::OnTimerStarted() { SetVisible(true); }

void BaseUITimerText::WriteTime() {
    _lastTimeString = FormatTime(_timerStyle, _totalSeconds);
    SetTimerText(_lastTimeString);
}

engine::Routine BaseUITimerText::TimerCoroutine(std::function<void()> callback) {
    OnTimerStarted();
    bool firstTick = true;
    while (true) {
        // The clock is read afresh on each tick, so late ticks don't add up to an error.
        const engine::DateTime now = Now();
        if (_alarmTime <= now) {
            Alarm(std::move(callback));
            co_return;
        }
        _distance = _alarmTime - now;
        const int milliseconds = _distance.Milliseconds();
        // The first tick writes in any case, since _lastMilliseconds may still hold an equal value
        // from an earlier countdown.
        if (firstTick || milliseconds != _lastMilliseconds) {
            _lastMilliseconds = milliseconds;
            _totalSeconds = _distance.TotalSeconds();
            WriteTime();
        }
        firstTick = false;
        co_await engine::WaitForSeconds(TickInterval);
    }
}

const ::Vantor::EnumNames<BaseUITimerText::ETimerStyle>& EnumTable(BaseUITimerText::ETimerStyle) {
    using E = BaseUITimerText::ETimerStyle;
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {
        {E::HH_MM_SS, "HH_MM_SS"}, {E::MM_SS, "MM_SS"}, {E::SS, "SS"}, {E::HH_MM, "HH_MM"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

}  // namespace Vantor::UI
