#pragma once
// The generic location character: its picture comes from the narrative type.
#include "meta/narratives/UINarrativeCharacterItem.h"

namespace Vantor::Narratives {

class LocationNarrativeCharacterUI : public UINarrativeCharacterItem {
public:
    virtual void SetCharacter(ENarrativeType narrativeType, ENarrativeCharacter character, int locationIndex) {
        ApplyLocationCharacter(narrativeType, character, locationIndex);
    }
};

}  // namespace Vantor::Narratives
