/*
 * Turns a food level's three positional text parameters into typed fields; a LevelItem goes
 * through the same parsing by way of its Params list.
 */
#include "puzzle/modes/SpecialFoodLevelParams.h"

#include "foundation/UnicodeText.h"

namespace Vantor::Words {

SpecialFoodLevelParams::SpecialFoodLevelParams(const std::vector<std::string>& levelParams) {
    ParseParams(levelParams);
}

SpecialFoodLevelParams::SpecialFoodLevelParams(const LevelItem& level) : SpecialFoodLevelParams(level.Params) {}

bool SpecialFoodLevelParams::IsPlayable() const { return Food > 0 && NoFood >= 0; }

void SpecialFoodLevelParams::ParseParams(const std::vector<std::string>& levelParams) {
    RequireCount(levelParams, 3, "SpecialFoodLevelParams");
    Food = ParseInt(levelParams[0]);
    NoFood = ParseInt(levelParams[1]);
    // The animal may be given by name or by number; text that is neither becomes NONE, which
    // IsPlayable does not reject.
    if (!EnumTable(ESpecialFoodAnimal{}).ParseNameOrNumber(UnicodeText::Trim(levelParams[2]), Animal))
        Animal = ESpecialFoodAnimal::NONE;
}

}  // namespace Vantor::Words
