#pragma once

#include <memory>

#include "sdk/vibration/IVibrator.h"

namespace sdk::vibration {

// The platform's vibrator: the desktop one unless a test or a platform sets another.
class VibratorService {
public:
    static std::shared_ptr<IVibrator> Get();
    static void Set(std::shared_ptr<IVibrator> vibrator);
};

}  // namespace sdk::vibration
