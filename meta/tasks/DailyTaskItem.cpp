#include "meta/tasks/DailyTaskItem.h"
