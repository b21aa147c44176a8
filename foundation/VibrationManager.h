#pragma once

#include <memory>

#include "foundation/EVibrationMode.h"
#include "foundation/IVibrationWrapper.h"

namespace Vantor {

// Short haptic feedback by named pattern, when the player's switch is on and a vibrator exists.
class VibrationManager {
public:
    static void Play(EVibrationMode mode, bool force = false);
    static bool IsAvailable();

    static bool IsEnable();
    static void SetIsEnable(bool value);

    // The device side; made on first use over the platform's vibrator service.
    static IVibrationWrapper& Wrapper();
    static void SetWrapper(std::unique_ptr<IVibrationWrapper> wrapper);
};

}  // namespace Vantor
