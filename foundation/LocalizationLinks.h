#pragma once
// What a language change needs of the layers above foundation: the developer overlay's language
// switch, and the data clearing and menu reload of a change that clears. The game's start links
// them in (LinkLowerLayers, DebugProperties::LinkFoundation); unlinked, there is no switch and a
// clearing change only saves the language.
#include "foundation/ELanguage.h"

namespace Vantor {

struct LocalizationLinks {
    static inline ELanguage (*debugLanguage)() = nullptr;
    static inline void (*clearData)() = nullptr;
    static inline void (*loadMenu)() = nullptr;

    static ELanguage DebugLanguage() { return debugLanguage ? debugLanguage() : ELanguage::None; }
};

}  // namespace Vantor
