/*
 * Takes a copy of the item's effect from its pool, plays it on the cell and puts it back when it
 * ends.
 */
#include "gameplay/effects/HintCellEffectController.h"

namespace Vantor::Words {

bool HintCellEffectController::Play(UILetterCell* cell, EInventoryItem item, Callback cellCallback,
                                    Callback finishCallback) {
    CheckPoolManagers();
    // Without a cell the copy goes under the pool's root.
    BaseBoosterCellEffect* effect = GetEffect(item, cell ? cell->GetTransform() : nullptr);
    if (!effect) return false;
    effect->GetGameObject()->SetActive(true);
    engine::Ref<HintCellEffectController> self = this;
    engine::Ref<BaseBoosterCellEffect> played = effect;
    effect->Play(std::move(cellCallback), [self, played, item, finishCallback = std::move(finishCallback)] {
        // The copy goes back before the caller is told, so a finish callback that plays the same
        // item again can find it in the pool.
        if (self && played) self->EnqueueEffect(item, played.Get());
        if (finishCallback) finishCallback();
    });
    return true;
}

void HintCellEffectController::EnqueueEffect(EInventoryItem item, BaseBoosterCellEffect* effect) {
    if (!effect) return;
    effect->GetGameObject()->SetActive(false);
    // The copy was playing under the cell, so it is moved out and does not stay tied to the cell's
    // object while it waits.
    effect->GetTransform()->SetParent(GetTransform(), false);
    GiveBack(item, effect);
}

}  // namespace Vantor::Words
