#pragma once

#include "foundation/IVibrationWrapper.h"

namespace Vantor {

// Stands in for a device where there is no vibrator bridge: always available, plays nothing.
class EditorVibrationWrapper : public IVibrationWrapper {
public:
    void Play(EVibrationMode mode) override;
    bool IsAvailable() const override;
};

}  // namespace Vantor
