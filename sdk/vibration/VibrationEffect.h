#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk::vibration {

// A vibration the device is asked to play: a one-shot, a waveform or a predefined effect.
struct VibrationEffect {
    enum class Kind { OneShot, Waveform, Predefined };

    Kind kind = Kind::OneShot;
    std::vector<int64_t> timings;  // one entry for a one-shot
    std::vector<int> amplitudes;   // one per timing
    int repeat = -1;               // waveform repeat index, -1 for none
    int effectId = 0;              // predefined effect id

    static VibrationEffect OneShot(int64_t milliseconds, int amplitude);
    static VibrationEffect Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat);
    static VibrationEffect Predefined(int effectId);

    // "oneShot 10ms amp=-1", "waveform [70,70,70] repeat=-1", "predefined 2".
    std::string Describe() const;

    bool operator==(const VibrationEffect&) const = default;
};

}  // namespace sdk::vibration
