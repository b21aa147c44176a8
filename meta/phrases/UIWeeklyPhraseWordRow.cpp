/*
 * Fills one line of the phrase with tiles from a pool the caller owns and shares between rows, and
 * turns the row's layout on or off.
 */
#include "meta/phrases/UIWeeklyPhraseWordRow.h"

#include "engine/core/GameObject.h"

namespace Vantor::Screens::WeeklyPhrases {

void UIWeeklyPhraseWordRow::Initialize(const std::u32string& line,
                                       PoolManager<UIWeeklyPhraseLetterCell>& letterCellsPoolManager) {
    engine::Transform* root = _root ? _root.Get() : GetTransform();
    for (size_t i = 0; i < line.size(); ++i) {
        UIWeeklyPhraseLetterCell* cell = letterCellsPoolManager.GetObject(root);
        if (!cell) continue;
        // A pooled tile may already have another place under this parent, so its index is set to
        // match its character.
        cell->GetTransform()->SetSiblingIndex(static_cast<int>(i));
        cell->Initialize(line[i]);
        cell->GetGameObject()->SetActive(true);
    }
}

void UIWeeklyPhraseWordRow::SetGridState(bool state) {
    if (_horizontalLayout) _horizontalLayout->SetEnabled(state);
}

}  // namespace Vantor::Screens::WeeklyPhrases
