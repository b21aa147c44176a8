#pragma once
#include "gameplay/screen/LevelLocationRules.h"
#include "gameplay/screen/UIHintButton.h"

namespace Vantor::Words {

// An item button usable only in Simple and FreeGame locations.
class UIHintLettersOfWordsButton : public UIHintButton {
public:
    using UIHintButton::IsCanUse;
    bool IsCanUse(const LevelItemPtr& level) override { return LevelLocationRules::InSimpleOrFreeGame(level); }
};

}  // namespace Vantor::Words
