#pragma once
#include "puzzle/modes/BaseSpecialLevelParams.h"

namespace Vantor::Words {

// Items level: Turns, Items, ItemsLimit.
class SpecialItemsLevelParams : public BaseSpecialLevelParams {
public:
    explicit SpecialItemsLevelParams(const std::vector<std::string>& levelParams);
    explicit SpecialItemsLevelParams(const LevelItem& level);

    int Turns = 0;      // moves allowed
    int Items = 0;      // bees to bring to the hive
    int ItemsLimit = 0; // most bees on the board at once

    bool IsPlayable() const override;

protected:
    void ParseParams(const std::vector<std::string>& levelParams) override;
};

}  // namespace Vantor::Words
