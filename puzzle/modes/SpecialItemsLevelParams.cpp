/*
 * Reads an items level's three positional numbers and accepts the level only if all of them are
 * positive.
 */
#include "puzzle/modes/SpecialItemsLevelParams.h"

namespace Vantor::Words {

SpecialItemsLevelParams::SpecialItemsLevelParams(const std::vector<std::string>& levelParams) {
    // During construction this virtual call runs this class's own ParseParams, not an override in
    // a derived class.
    ParseParams(levelParams);
}

SpecialItemsLevelParams::SpecialItemsLevelParams(const LevelItem& level) : SpecialItemsLevelParams(level.Params) {}

bool SpecialItemsLevelParams::IsPlayable() const { return Turns > 0 && Items > 0 && ItemsLimit > 0; }

void SpecialItemsLevelParams::ParseParams(const std::vector<std::string>& levelParams) {
    // The count is checked first because the indexing below has no bounds check.
    RequireCount(levelParams, 3, "SpecialItemsLevelParams");
    Turns = ParseInt(levelParams[0]);
    Items = ParseInt(levelParams[1]);
    ItemsLimit = ParseInt(levelParams[2]);
}

}  // namespace Vantor::Words
