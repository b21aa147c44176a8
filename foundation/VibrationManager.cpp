/*
 * Keeps one process-wide wrapper and one on/off switch, and sends a pattern to the wrapper when
 * both allow it.
 */
#include "foundation/VibrationManager.h"

#include "foundation/AndroidVibrationWrapper.h"
#include "sdk/vibration/VibratorService.h"

namespace Vantor {

namespace {
std::unique_ptr<IVibrationWrapper> g_wrapper;
bool g_isEnable = true;
}  // namespace

IVibrationWrapper& VibrationManager::Wrapper() {
    // Setting a null wrapper brings this default back on the next use.
    if (!g_wrapper) g_wrapper = std::make_unique<AndroidVibrationWrapper>(sdk::vibration::VibratorService::Get());
    return *g_wrapper;
}

void VibrationManager::SetWrapper(std::unique_ptr<IVibrationWrapper> wrapper) { g_wrapper = std::move(wrapper); }

void VibrationManager::Play(EVibrationMode mode, bool force) {
    // Force overrides the switch, but not a missing vibrator.
    if (IsAvailable() && (g_isEnable || force)) Wrapper().Play(mode);
}

bool VibrationManager::IsAvailable() { return Wrapper().IsAvailable(); }

bool VibrationManager::IsEnable() { return g_isEnable; }

void VibrationManager::SetIsEnable(bool value) { g_isEnable = value; }

}  // namespace Vantor
