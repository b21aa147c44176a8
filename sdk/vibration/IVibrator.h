#pragma once

#include <cstdint>
#include <vector>

#include "sdk/vibration/VibrationEffect.h"

namespace sdk::vibration {

// The phone's vibrator service. Every call may throw when the platform refuses it.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual int SdkInt() const = 0;  // platform API level, or -1 when unknown
    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    virtual int DefaultAmplitude() const = 0;

    virtual void Vibrate(int64_t milliseconds) = 0;                             // plain one-shot
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;  // plain pattern
    virtual void Vibrate(const VibrationEffect& effect) = 0;                    // effect (API 26+)
    virtual void Cancel() = 0;
};

}  // namespace sdk::vibration
