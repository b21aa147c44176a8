#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Narratives {

// The speaking character; its name gives the display name ("Narrative_Name_<name>").
enum class ENarrativeCharacter : uint8_t {
    None = 0,
    Traveler = 10,
};

VANTOR_ENUM_NAMES(ENarrativeCharacter)

}  // namespace Vantor::Narratives
