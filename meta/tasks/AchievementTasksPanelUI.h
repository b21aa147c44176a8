#pragma once
#include "meta/tasks/BaseTasksPanelUI.h"

namespace Vantor {

// The achievements list.
class AchievementTasksPanelUI : public BaseTasksPanelUI {};

}  // namespace Vantor
