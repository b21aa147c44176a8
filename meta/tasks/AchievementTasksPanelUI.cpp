#include "meta/tasks/AchievementTasksPanelUI.h"
