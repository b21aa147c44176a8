/*
 * Fills the points panel from two pools and fades it in and out. Initialize rebuilds the lines: it
 * takes one row per word length, gives it that many squares and lets the row spread the points
 * over them. Show and Hide share one fade and drop the running one first, so the last call decides
 * what is seen. The pools depend on the templates given to SetParts, which therefore makes them
 * anew, while Awake and Initialize only create those that are absent.
 */
#include "gameplay/grid/WordsSpecialScoreDescriptionUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UITweens.h"
#include "gameplay/grid/WordsSpecialScoreCellUI.h"
#include "gameplay/grid/WordsSpecialScoreRowUI.h"

namespace Vantor::Words {

void WordsSpecialScoreDescriptionUI::SetParts(const Parts& parts) {
    _mainCanvasGroup = parts.mainCanvasGroup;
    _mainGameObject = parts.mainGameObject;
    _rowsLayoutGroup = parts.rowsLayoutGroup;
    _rootRowsTransform = parts.rootRowsTransform;
    _baseRow = parts.baseRow;
    _baseCell = parts.baseCell;
    _timeShowHide = parts.timeShowHide;
    _rowsPool.reset();
    _cellsPool.reset();
    CreatePools();
}

void WordsSpecialScoreDescriptionUI::Awake() { CreatePools(); }

void WordsSpecialScoreDescriptionUI::CreatePools() {
    if (!_rowsPool)
        _rowsPool = std::make_unique<PoolManager<WordsSpecialScoreRowUI>>(_baseRow.Get(), _rootRowsTransform.Get());
    // No fixed parent, because each square is given its row's root when it is taken.
    if (!_cellsPool) _cellsPool = std::make_unique<PoolManager<WordsSpecialScoreCellUI>>(_baseCell.Get(), nullptr);
}

bool WordsSpecialScoreDescriptionUI::IsShown() const {
    // Alpha counts too: an instant Hide leaves the object active at alpha 0, while a fading panel
    // still counts as shown.
    return _mainGameObject && _mainGameObject->ActiveSelf() && (!_mainCanvasGroup || _mainCanvasGroup->Alpha() > 0);
}

std::vector<WordsSpecialScoreRowUI*> WordsSpecialScoreDescriptionUI::Rows() const {
    return _rowsPool ? _rowsPool->UsedItems() : std::vector<WordsSpecialScoreRowUI*>{};
}

void WordsSpecialScoreDescriptionUI::Show(bool animated) {
    // A hide still fading would otherwise switch the panel off after it was shown again.
    _fade.Kill(false);
    if (_mainGameObject) _mainGameObject->SetActive(true);
    if (!_mainCanvasGroup) return;
    if (animated)
        _fade = engine::UITweens::Fade(_mainCanvasGroup.Get(), 1.0f, _timeShowHide);
    else
        _mainCanvasGroup->SetAlpha(1.0f);
}

void WordsSpecialScoreDescriptionUI::Hide(bool animated) {
    _fade.Kill(false);
    if (animated && _mainCanvasGroup) {
        // The completion holds its own reference to the object, so it does not need this component
        // to be alive.
        engine::Ref<engine::GameObject> main = _mainGameObject;
        _fade = engine::UITweens::Fade(_mainCanvasGroup.Get(), 0.0f, _timeShowHide).OnComplete([main] {
            if (main) main->SetActive(false);
        });
        return;
    }
    if (_mainCanvasGroup) _mainCanvasGroup->SetAlpha(0.0f);
}

void WordsSpecialScoreDescriptionUI::Initialize(const Scores& scores, engine::Vector2 cellSize,
                                                engine::Vector2 cellSpacing) {
    CreatePools();
    _rowsPool->ClearUsedObjects(true);
    _cellsPool->ClearUsedObjects(true);
    if (_rowsLayoutGroup) _rowsLayoutGroup->SetSpacing(cellSpacing.y);
    for (const auto& [length, points] : scores) {
        WordsSpecialScoreRowUI* row = _rowsPool->GetObject();
        if (!row) continue;
        row->GetTransform()->SetSiblingIndex(length);
        std::vector<WordsSpecialScoreCellUI*> squares;
        for (int k = 1; k <= length; ++k) {
            WordsSpecialScoreCellUI* square = _cellsPool->GetObject(row->RootCellsTransform());
            if (!square) continue;
            square->GetTransform()->SetSiblingIndex(k);
            square->RectTransform()->SetSizeDelta(cellSize);
            square->GetGameObject()->SetActive(true);
            squares.push_back(square);
        }
        // Called after the loop because the row derives both the split of the text and its width
        // from the squares it gets.
        row->Initialize(squares, points, cellSize, cellSpacing.x);
        row->GetGameObject()->SetActive(true);
    }
}

}  // namespace Vantor::Words
