#pragma once

#include <string>
#include <vector>

#include "sdk/vibration/IVibrator.h"

namespace sdk::vibration {

// Scripted vibrator for tests: reports what it is set to and records every call.
class FakeVibrator : public IVibrator {
public:
    int sdkInt = 30;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
    int defaultAmplitude = -1;
    bool throwOnVibrate = false;  // every vibrate call throws
    bool throwOnSdkInt = false;

    // "plain 10", "pattern [45,45,45] repeat=-1", "effect oneShot 10ms amp=-1", "cancel".
    std::vector<std::string> calls;

    int SdkInt() const override;
    bool HasVibrator() const override { return hasVibrator; }
    bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    int DefaultAmplitude() const override { return defaultAmplitude; }
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Vibrate(const VibrationEffect& effect) override;
    void Cancel() override;

private:
    void Record(std::string call);
};

}  // namespace sdk::vibration
