/*
 * Holds one vibrator for the whole process, made at the first Get; after Set with null, the next
 * Get makes a new desktop one.
 */
#include "sdk/vibration/VibratorService.h"

#include "sdk/vibration/DesktopVibrator.h"

namespace sdk::vibration {

namespace {
std::shared_ptr<IVibrator>& Slot() {
    static std::shared_ptr<IVibrator> vibrator;
    return vibrator;
}
}  // namespace

std::shared_ptr<IVibrator> VibratorService::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopVibrator>();
    return Slot();
}

void VibratorService::Set(std::shared_ptr<IVibrator> vibrator) { Slot() = std::move(vibrator); }

}  // namespace sdk::vibration
