#pragma once

#include "foundation/EVibrationMode.h"

namespace Vantor {

// A device side of the vibration manager.
class IVibrationWrapper {
public:
    virtual ~IVibrationWrapper() = default;
    virtual void Play(EVibrationMode mode) = 0;
    virtual bool IsAvailable() const = 0;
};

}  // namespace Vantor
