/*
 * Turns a booster or level carried by an action into log text. The casts need the exact stored
 * type, so a raw LevelItem pointer yields none.
 */
#include "puzzle/ActionDataText.h"

#include <fmt/format.h>

#include "puzzle/EInventoryItem.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

std::optional<std::string> ActionDataText(const std::any& data) {
    if (const auto* v = std::any_cast<EInventoryItem>(&data)) return ToString(*v);
    if (const auto* v = std::any_cast<LevelItemPtr>(&data))
        return *v ? fmt::format("{}_{}", (*v)->LocationIndex, (*v)->LevelIndex) : std::string();
    return std::nullopt;
}

}  // namespace Vantor::Words
