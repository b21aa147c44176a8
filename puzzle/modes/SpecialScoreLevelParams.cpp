/*
 * Reads a score level's two positional numbers, the move limit and the target, both of which must
 * be positive for play.
 */
#include "puzzle/modes/SpecialScoreLevelParams.h"

namespace Vantor::Words {

SpecialScoreLevelParams::SpecialScoreLevelParams(const std::vector<std::string>& levelParams) {
    ParseParams(levelParams);
}

SpecialScoreLevelParams::SpecialScoreLevelParams(const LevelItem& level) : SpecialScoreLevelParams(level.Params) {}

bool SpecialScoreLevelParams::IsPlayable() const { return Turns > 0 && Score > 0; }

void SpecialScoreLevelParams::ParseParams(const std::vector<std::string>& levelParams) {
    // A short list has to be caught here, since the two reads below index it directly.
    RequireCount(levelParams, 2, "SpecialScoreLevelParams");
    Turns = ParseInt(levelParams[0]);
    Score = ParseInt(levelParams[1]);
}

}  // namespace Vantor::Words
