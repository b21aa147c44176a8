/*
 * Flies a pooled effect along a word and turns its reports of reached cells into cell and letter
 * pairs for the caller. The effect knows only cells, so the letter is found through the cell's
 * place in the list. The copy is returned to its pool when the flight ends.
 */
#include "gameplay/effects/HintWordEffectController.h"

#include <algorithm>

namespace Vantor::Words {

bool HintWordEffectController::Play(const std::vector<UILetterCell*>& cells, const std::u32string& word,
                                    EWordDirection direction, EInventoryItem item, CellLetterCallback cellCallback,
                                    Callback finishCallback) {
    CheckPoolManagers();
    if (cells.empty()) return false;
    BaseBoosterWordEffect* effect = GetEffect(item, _rootRectTransform.Get());
    if (!effect) return false;
    effect->GetGameObject()->SetActive(true);
    // Held as Refs because the flight outlasts this call; a cell destroyed meanwhile no longer
    // matches.
    std::vector<engine::Ref<UILetterCell>> order(cells.begin(), cells.end());
    auto onCell = [order, word, cellCallback = std::move(cellCallback)](UILetterCell* cell) {
        if (!cell || !cellCallback) return;
        // A cell's place in the list is also the index of its letter, so both must run in the same
        // order. For three cells and the word C*T, the first gets C, the third gets T and the
        // second is skipped. Cells beyond the end of the word are skipped too.
        const auto at = std::find_if(order.begin(), order.end(), [cell](const auto& c) { return c.Get() == cell; });
        const auto index = static_cast<size_t>(at - order.begin());
        if (at == order.end() || index >= word.size() || word[index] == U'*') return;
        cellCallback(cell, word[index]);
    };
    engine::Ref<HintWordEffectController> self = this;
    engine::Ref<BaseBoosterWordEffect> played = effect;
    effect->Play(cells, _rootRectTransform.Get(), direction, FlightTime, onCell,
                 [self, played, item, finishCallback = std::move(finishCallback)] {
                     // Returned before the caller is told, so the copy is free if the callback
                     // starts another flight.
                     if (self && played) self->EnqueueEffect(item, played.Get());
                     if (finishCallback) finishCallback();
                 });
    return true;
}

void HintWordEffectController::EnqueueEffect(EInventoryItem item, BaseBoosterWordEffect* effect) {
    if (!effect) return;
    effect->GetGameObject()->SetActive(false);
    GiveBack(item, effect);
}

}  // namespace Vantor::Words
