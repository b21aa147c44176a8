#pragma once
#include <functional>

#include "gameplay/UILetterCell.h"
#include "gameplay/effects/BaseBoosterCellEffect.h"
#include "gameplay/effects/BaseHintEffectController.h"

namespace Vantor::Words {

// Plays the effect of a hint item on one grid cell, from a pool per item.
class HintCellEffectController : public BaseHintEffectController<BaseBoosterCellEffect> {
public:
    using Callback = std::function<void()>;

    // False when the item has no effect; else `cellCallback()` when the cell is to open and
    // `finishCallback()` when the effect is over.
    virtual bool Play(UILetterCell* cell, EInventoryItem item, Callback cellCallback, Callback finishCallback);
    // Hides the copy, moves it back under this controller and returns it to its pool.
    virtual void EnqueueEffect(EInventoryItem item, BaseBoosterCellEffect* effect);
};

}  // namespace Vantor::Words
