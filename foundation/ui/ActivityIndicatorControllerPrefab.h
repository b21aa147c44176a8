#pragma once
// The activity indicator: a full-screen dim that also holds back touches while something runs.
#include "foundation/ui/ActivityIndicatorController.h"

namespace Vantor::UI {

class ActivityIndicatorControllerPrefab {
public:
    static ActivityIndicatorController* Build();
    // The registered indicator, else a new one.
    static ActivityIndicatorController* Ensure();
};

}  // namespace Vantor::UI
