#pragma once
#include <string>
#include "puzzle/EMessageType.h"

namespace Vantor::Words {

// Translation keys built from text.
class GameStrings {
public:
    // The translation of "MessageText" followed by the member name ("MessageTextPurchaseError").
    static std::string GetLocalizedMessageText(EMessageType type);
    // "NameLocation_<index>": the translation key of the location's name.
    static std::string GetLocationName1(int index);
};

}  // namespace Vantor::Words
