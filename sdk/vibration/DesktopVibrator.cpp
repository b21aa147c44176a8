/*
 * Writes each vibration request to the log as text and plays nothing, so Cancel has no running
 * vibration to stop and only logs too.
 */
#include "sdk/vibration/DesktopVibrator.h"

#include <fmt/ranges.h>

#include "engine/core/Debug.h"

namespace sdk::vibration {

void DesktopVibrator::Vibrate(int64_t milliseconds) {
    engine::Debug::LogFormat("Vibration (desktop, not played) -> {}ms", milliseconds);
}

// A pattern of three 45s is logged as [45,45,45].
void DesktopVibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    engine::Debug::LogFormat("Vibration (desktop, not played) -> pattern [{}] repeat={}", fmt::join(pattern, ","),
                             repeat);
}

void DesktopVibrator::Vibrate(const VibrationEffect& effect) {
    engine::Debug::LogFormat("Vibration (desktop, not played) -> {}", effect.Describe());
}

void DesktopVibrator::Cancel() { engine::Debug::Log("Vibration (desktop) -> cancel"); }

}  // namespace sdk::vibration
