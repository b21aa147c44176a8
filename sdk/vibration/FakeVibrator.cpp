/*
 * Turns each vibrate or cancel call into one line of text in a shared list, so that a test can
 * compare the calls and their order.
 */
#include "sdk/vibration/FakeVibrator.h"

#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace sdk::vibration {

int FakeVibrator::SdkInt() const {
    if (throwOnSdkInt) throw std::runtime_error("SDK_INT unavailable");
    return sdkInt;
}

// Throws before adding, so a refused call leaves no entry.
void FakeVibrator::Record(std::string call) {
    if (throwOnVibrate) throw std::runtime_error("vibrator refused");
    calls.push_back(std::move(call));
}

void FakeVibrator::Vibrate(int64_t milliseconds) { Record(fmt::format("plain {}", milliseconds)); }

void FakeVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Record(fmt::format("pattern [{}] repeat={}", fmt::join(pattern, ","), repeat));
}

void FakeVibrator::Vibrate(const VibrationEffect& effect) { Record("effect " + effect.Describe()); }

// Bypasses Record, so a cancel is listed even while vibrate calls are set to throw.
void FakeVibrator::Cancel() { calls.push_back("cancel"); }

}  // namespace sdk::vibration
