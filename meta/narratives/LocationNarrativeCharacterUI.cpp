#include "meta/narratives/LocationNarrativeCharacterUI.h"
