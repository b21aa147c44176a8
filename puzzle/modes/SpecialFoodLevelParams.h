#pragma once
#include "puzzle/modes/BaseSpecialLevelParams.h"
#include "puzzle/modes/ESpecialFoodAnimal.h"

namespace Vantor::Words {

// Food level: Food, NoFood, Animal.
class SpecialFoodLevelParams : public BaseSpecialLevelParams {
public:
    explicit SpecialFoodLevelParams(const std::vector<std::string>& levelParams);
    explicit SpecialFoodLevelParams(const LevelItem& level);

    int Food = 0;   // food items to feed
    int NoFood = 0; // bad items to place
    ESpecialFoodAnimal Animal = ESpecialFoodAnimal::NONE;

    // Needs food to feed; no bad food is fine.
    bool IsPlayable() const override;

protected:
    void ParseParams(const std::vector<std::string>& levelParams) override;
};

}  // namespace Vantor::Words
