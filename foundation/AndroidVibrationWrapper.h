#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/IVibrationWrapper.h"
#include "sdk/vibration/IVibrator.h"

namespace Vantor {

// Plays the game's vibration patterns on the phone's vibrator service.
class AndroidVibrationWrapper : public IVibrationWrapper {
public:
    enum class EVibrationType : uint8_t { createOneShot = 0, createWaveform = 1, createPredefined = 2 };
    enum class EVibrationPredefined : uint8_t { EFFECT_CLICK = 0, EFFECT_DOUBLE_CLICK = 1, EFFECT_TICK = 2, EFFECT_HEAVY_CLICK = 5 };

    // Looks the vibrator up once; without one nothing ever vibrates.
    explicit AndroidVibrationWrapper(std::shared_ptr<sdk::vibration::IVibrator> vibrator);

    void Play(EVibrationMode mode) override;
    bool IsAvailable() const override { return _hasVibrator; }

    void Vibrate(int64_t milliseconds);
    void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    void Vibrate(EVibrationPredefined id);
    void Cancel();
    void HandheldVibrate();

    int GetSDKInt() const;
    bool HasAmplitudeControl() const;
    bool HasVibrator() const;

    int DEFAULT_AMPLITUDE = -1;

private:
    // `values` are the timings (one for a one-shot) or the predefined id; `repeat` for waveforms.
    void CreateVibrationEffect(EVibrationType type, const std::vector<int64_t>& values, int repeat);
    // Runs a platform call; a failure is logged and nothing vibrates.
    void Guarded(const char* what, const std::function<void()>& call) const;

    std::map<EVibrationMode, std::function<void()>> _actions;
    std::shared_ptr<sdk::vibration::IVibrator> _vibrator;
    bool _hasVibrator = false;
    bool _hasAmplitudeControl = false;
    bool _hasVibrationEffectClass = false;
};

VANTOR_ENUM_NAMES(AndroidVibrationWrapper::EVibrationType)
VANTOR_ENUM_NAMES(AndroidVibrationWrapper::EVibrationPredefined)

}  // namespace Vantor
