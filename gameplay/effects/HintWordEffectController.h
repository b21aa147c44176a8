#pragma once
#include <functional>
#include <string>
#include <vector>

#include "gameplay/UILetterCell.h"
#include "gameplay/effects/BaseBoosterWordEffect.h"
#include "gameplay/effects/BaseHintEffectController.h"
#include "puzzle/crossword/EWordDirection.h"

namespace Vantor::Words {

// Plays the effect of a hint item along a whole word (the plane), from a pool per item.
class HintWordEffectController : public BaseHintEffectController<BaseBoosterWordEffect> {
public:
    using Callback = std::function<void()>;
    using CellLetterCallback = std::function<void(UILetterCell*, char32_t)>;

    // The flight takes a second.
    static constexpr float FlightTime = 1.0f;

    // False when the item has no effect; else `cellCallback(cell, letter)` for each cell in flight
    // order whose letter in `word` is not "*", then `finishCallback()`. `cells` holds at least one cell.
    virtual bool Play(const std::vector<UILetterCell*>& cells, const std::u32string& word, EWordDirection direction,
                      EInventoryItem item, CellLetterCallback cellCallback, Callback finishCallback);
    // Hides the copy and returns it to its pool.
    virtual void EnqueueEffect(EInventoryItem item, BaseBoosterWordEffect* effect);
};

}  // namespace Vantor::Words
