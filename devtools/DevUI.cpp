#include "devtools/DevUI.h"

#include "devtools/DebugMethods.h"
#include "devtools/DebugProperties.h"
#include "foundation/EngineStatics.h"
#include "shell/ApplicationController.h"

namespace Vantor {

void DevUI::Initialize() {
    if (_initialized) return;
    _initialized = true;
    EngineStatics::Register(&ResetStatics);
    ApplicationController::ClearDataPathHook = [] { DebugMethods::ClearDataPath(); };
    if (DebugProperties::CheckEnableByDefaultFile()) {
        DebugProperties::SetIsEnableByDefault(true);
        SetActive(true);
    }
}

void DevUI::ResetStatics() {
    _initialized = false;
    _isActive = false;
}

}  // namespace Vantor
