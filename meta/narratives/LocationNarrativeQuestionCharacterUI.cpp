#include "meta/narratives/LocationNarrativeQuestionCharacterUI.h"
