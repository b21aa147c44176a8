#include "shell/LowerLayersLinks.h"

#include "foundation/ActionDataLinks.h"
#include "foundation/LocalizationLinks.h"
#include "puzzle/ActionDataText.h"
#include "services/AnalyticsController.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"

namespace Vantor {

void LinkLowerLayers() {
    Analytics::AnalyticsController::LinkFoundation();
    ActionDataLinks::describeData = &Words::ActionDataText;
    // A language change keeps the main keys and reloads the menu.
    LocalizationLinks::clearData = [] { ApplicationController::ClearData(false); };
    LocalizationLinks::loadMenu = [] { ScenesController::LoadMenu(true); };
}

}  // namespace Vantor
