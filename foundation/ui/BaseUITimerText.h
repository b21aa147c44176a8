#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "foundation/EnumNames.h"

namespace Vantor::UI {

// A label that counts down to an alarm time, refreshes four times a second and hides itself
// when stopped or when the alarm fires.
class BaseUITimerText : public engine::Behaviour {
public:
    enum class ETimerStyle : int { HH_MM_SS = 0, MM_SS = 1, SS = 2, HH_MM = 3 };

    static constexpr float TickInterval = 0.25f;

    engine::Event<> onAlarm;  // a running countdown reached its alarm

    const std::string& GetTimeString() const { return _lastTimeString; }
    bool IsActive() const { return static_cast<bool>(_timerCoroutine); }

    // Counts down to `alarmTime` on the UTC or the local clock; a time already past hides the
    // label and calls back at once, without onAlarm.
    virtual void StartTimer(engine::DateTime alarmTime, bool useUtcTime, std::function<void()> callback = nullptr);
    virtual void StopTimer();

    ETimerStyle TimerStyle() const { return _timerStyle; }
    void SetTimerStyle(ETimerStyle style) { _timerStyle = style; }

    // The style's split factors (0 takes the whole rest) and its text for the remaining seconds.
    static std::vector<int> Factors(ETimerStyle style);
    static std::string FormatTime(ETimerStyle style, double totalSeconds);

protected:
    void OnDisable() override;
    void OnDestroy() override;

    virtual engine::Routine TimerCoroutine(std::function<void()> callback);
    virtual void SetVisible(bool visible) = 0;
    virtual void SetTimerText(const std::string& text) = 0;

    // The countdown's first step and its writing of the remaining time.
    virtual void OnTimerStarted();
    virtual void WriteTime();

    engine::DateTime Now() const { return getDateTime ? getDateTime() : engine::DateTime(); }

    ETimerStyle _timerStyle = ETimerStyle::HH_MM_SS;
    engine::Coroutine _timerCoroutine;
    engine::DateTime _alarmTime;
    engine::TimeSpan _distance;
    int _lastMilliseconds = 0;
    double _totalSeconds = 0;
    std::function<engine::DateTime()> getDateTime;
    std::string _lastTimeString;

private:
    void Alarm(std::function<void()> callback);
};

VANTOR_ENUM_NAMES(BaseUITimerText::ETimerStyle)

}  // namespace Vantor::UI
