#include "shell/map/LevelsMapItemPrefab.h"
