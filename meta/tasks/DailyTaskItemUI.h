#pragma once
#include "meta/tasks/BaseTaskItemUI.h"

namespace Vantor {

// A task row of the daily tasks panel.
class DailyTaskItemUI : public BaseTaskItemUI {};

}  // namespace Vantor
