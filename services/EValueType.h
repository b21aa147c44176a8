#pragma once
// Kinds of remote value converters.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::RemoteConfigs {

enum class EValueType : int32_t {
    String = 0,
    Int = 1,
    Float = 2,
    Bool = 3,
    Color = 4,
};

VANTOR_ENUM_NAMES(EValueType)

}  // namespace Vantor::RemoteConfigs
