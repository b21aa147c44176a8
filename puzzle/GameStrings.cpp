/*
 * Builds translation keys from values: message texts are returned translated, while a location
 * name is returned as its key, such as NameLocation_3.
 */
#include "puzzle/GameStrings.h"
#include <fmt/format.h>
#include "foundation/LocalizationManager.h"

namespace Vantor::Words {

std::string GameStrings::GetLocalizedMessageText(EMessageType type) {
    return LocalizationManager::GetLocalization("MessageText" + ToString(type));
}

std::string GameStrings::GetLocationName1(int index) { return fmt::format("NameLocation_{}", index); }

}  // namespace Vantor::Words
