#pragma once
#include <string>

#include "puzzle/ELevelType.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// A game mode: decides whether it plays a level, and vets the hint items.
class IGameModeController {
public:
    virtual ~IGameModeController() = default;

    // Takes the level when the mode fits it and the grid style, and starts.
    virtual bool CheckEnableMode(const LevelItemPtr& levelItem, ELevelType levelType) = 0;
    // Whether a hint item may solve the word.
    virtual bool CanUseHint(const std::u32string& word) = 0;
    // Whether a hint item may open that letter of the word.
    virtual bool CanUseHint(const std::u32string& word, int letterIndex) = 0;
};

}  // namespace Vantor::Words
