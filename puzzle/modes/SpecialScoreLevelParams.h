#pragma once
#include "puzzle/modes/BaseSpecialLevelParams.h"

namespace Vantor::Words {

// Score level: Turns, Score.
class SpecialScoreLevelParams : public BaseSpecialLevelParams {
public:
    explicit SpecialScoreLevelParams(const std::vector<std::string>& levelParams);
    explicit SpecialScoreLevelParams(const LevelItem& level);

    int Turns = 0; // moves allowed
    int Score = 0; // points to reach

    bool IsPlayable() const override;

protected:
    void ParseParams(const std::vector<std::string>& levelParams) override;
};

}  // namespace Vantor::Words
