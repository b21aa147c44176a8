#include "meta/tasks/AchievementTaskItemUI.h"
