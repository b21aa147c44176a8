#include "puzzle/FreeGameLevelsManager.h"
