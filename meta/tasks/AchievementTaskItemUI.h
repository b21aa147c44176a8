#pragma once
#include "meta/tasks/BaseTaskItemUI.h"

namespace Vantor {

// A task row of the achievements panel.
class AchievementTaskItemUI : public BaseTaskItemUI {};

}  // namespace Vantor
