/*
 * Builds three kinds of vibration as plain values and describes them as text. Each builder gives
 * the fields its kind does not use fixed values, so two effects built from the same arguments
 * compare equal.
 */
#include "sdk/vibration/VibrationEffect.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace sdk::vibration {

VibrationEffect VibrationEffect::OneShot(int64_t milliseconds, int amplitude) {
    return {Kind::OneShot, {milliseconds}, {amplitude}, -1, 0};
}

VibrationEffect VibrationEffect::Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    return {Kind::Waveform, std::move(timings), std::move(amplitudes), repeat, 0};
}

VibrationEffect VibrationEffect::Predefined(int effectId) { return {Kind::Predefined, {}, {}, -1, effectId}; }

std::string VibrationEffect::Describe() const {
    switch (kind) {
        case Kind::OneShot:
            return fmt::format("oneShot {}ms amp={}", timings.empty() ? 0 : timings[0],
                               amplitudes.empty() ? 0 : amplitudes[0]);
        case Kind::Waveform:
            // Amplitudes are left out, so two waveforms that differ only there give the same text.
            return fmt::format("waveform [{}] repeat={}", fmt::join(timings, ","), repeat);
        case Kind::Predefined:
            return fmt::format("predefined {}", effectId);
    }
    return {};
}

}  // namespace sdk::vibration
