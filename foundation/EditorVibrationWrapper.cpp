/*
 * Ignores each requested vibration mode while still reporting that vibration is available.
 */
#include "foundation/EditorVibrationWrapper.h"

namespace Vantor {

void EditorVibrationWrapper::Play(EVibrationMode) {}

bool EditorVibrationWrapper::IsAvailable() const { return true; }

}  // namespace Vantor
