#pragma once
#include "gameplay/screen/LevelLocationRules.h"
#include "gameplay/screen/UIHintButton.h"

namespace Vantor::Words {

// Enters or leaves letter-select mode, in which the player taps a grid cell to open it. Buys
// one item first when none is owned.
class UILetterSelectButton : public UIHintButton {
public:
    void OnButtonClick() override;
    using UIHintButton::IsCanUse;
    bool IsCanUse(const LevelItemPtr& level) override { return LevelLocationRules::InSimpleOrFreeGame(level); }
    bool CanButtonClick(EInventoryItem item) override;
    // Pays the item's price and adds one to the inventory; false when the wallet refuses.
    virtual bool BuyItem();
};

}  // namespace Vantor::Words
