#pragma once

#include "sdk/vibration/IVibrator.h"

namespace sdk::vibration {

// The desktop's vibrator: there is no motor, so every pattern is written to the log only.
class DesktopVibrator : public IVibrator {
public:
    int SdkInt() const override { return 30; }
    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return true; }
    int DefaultAmplitude() const override { return -1; }
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Vibrate(const VibrationEffect& effect) override;
    void Cancel() override;
};

}  // namespace sdk::vibration
