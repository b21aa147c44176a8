#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor {

// The answer a question narrative passes to its callback.
enum class ENarrativeAnswer : int {
    NO = 0,
    YES = 1,
    LATER = 2,
};

VANTOR_ENUM_NAMES(ENarrativeAnswer)

namespace Narratives {
using ::Vantor::ENarrativeAnswer;
}

}  // namespace Vantor
