#pragma once
// The generic location character that asks: its picture comes from the narrative type.
#include "meta/narratives/UINarrativeQuestionCharacterItem.h"

namespace Vantor::Narratives {

class LocationNarrativeQuestionCharacterUI : public UINarrativeQuestionCharacterItem {
public:
    virtual void SetCharacter(ENarrativeType narrativeType, ENarrativeCharacter character, int locationIndex) {
        ApplyLocationCharacter(narrativeType, character, locationIndex);
    }
};

}  // namespace Vantor::Narratives
