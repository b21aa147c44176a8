#include "meta/tasks/DailyTaskItemUI.h"
