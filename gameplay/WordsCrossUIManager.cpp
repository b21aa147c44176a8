/*
 * Turns a level's words into a crossword layout and the layout into cells on screen. GenerateField
 * asks LayOut for a model, and SetCrossWord then moves it to start at (0, 0), takes cells from the
 * pool and sizes the cells root. Cells are anchored as fractions of that root, so a change of the
 * area needs only a new root size, which LateUpdate watches for. The hub's solved event and each
 * new layout switch zooming off, while zoom events pause the hub.
 */
#include "gameplay/WordsCrossUIManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/grid/UIWordsGridZoomController.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"

namespace Vantor::Words {

void WordsCrossUIManager::SetCrossParts(engine::RectTransform* cellsRoot, UIWordsGridZoomController* zoomController) {
    _cellsRootRectTransform = cellsRoot;
    // The old controller is let go first, so its events stop reaching this grid; passing the same
    // controller again still leaves a single subscription.
    if (_zoomController) _zoomController->onUseZooming.Remove(this, &WordsCrossUIManager::OnZooming);
    _zoomController = zoomController;
    if (_zoomController) {
        _zoomController->onUseZooming.Remove(this, &WordsCrossUIManager::OnZooming);
        _zoomController->onUseZooming.Add(this, &WordsCrossUIManager::OnZooming);
    }
}

void WordsCrossUIManager::Awake() {
    UIBaseWordsGrid::Awake();
    ListenToHub();
}

void WordsCrossUIManager::Start() { ListenToHub(); }

void WordsCrossUIManager::OnDestroy() {
    if (SelectorLettersController* hub = SelectorLettersController::Instance())
        hub->onWordsSolved.Remove(this, &WordsCrossUIManager::OnWordsSolved);
    UIBaseWordsGrid::OnDestroy();
}

// The hub may wake after the grid; a second call replaces the first subscription.
void WordsCrossUIManager::ListenToHub() {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    // When Awake finds no hub, the call from Start is the second chance to subscribe.
    if (!hub) return;
    hub->onWordsSolved.Remove(this, &WordsCrossUIManager::OnWordsSolved);
    hub->onWordsSolved.Add(this, &WordsCrossUIManager::OnWordsSolved);
}

UILetterCell* WordsCrossUIManager::CellAt(int x, int y) const {
    const auto at = _currentCells.find({x, y});
    return at == _currentCells.end() ? nullptr : at->second;
}

std::optional<CrossWordModel> WordsCrossUIManager::LayOut(const LevelItem* item,
                                                          const std::vector<std::u32string>& words) {
    CrosswordsAlgorithm2 generator;
    std::optional<CrossWordModel> model;
    if (item && item->Seed)
        model = generator.GenerateCrossWord(words, MaxLength, *item->Seed);
    else
        model = generator.Generate(words, MaxLength, Iterations, Step);
    // A partial layout counts as none: with eight words asked for and seven placed, the result is
    // empty.
    if (!model || model->CrossedWords().empty() || model->CrossedWords().size() != words.size()) return std::nullopt;
    return model;
}

bool WordsCrossUIManager::GenerateField(const LevelItemPtr& item, const std::vector<std::u32string>& words) {
    std::optional<CrossWordModel> model = LayOut(item.get(), words);
    // The shared random state is seeded from the clock after the layout, on success and failure
    // alike, so later draws do not continue from whatever state the layout left.
    engine::Random::InitState(engine::Clock::UtcNow().Millisecond());
    if (!model) {
        _crossWord.reset();
        return false;
    }
    SetCrossWord(std::move(*model));
    return true;
}

// The order matters: the count moves the words to (0, 0) and sets the columns and rows that both
// drawing and fitting read. Drawing may come before fitting because the cells hold fractions of
// the root, not lengths.
void WordsCrossUIManager::SetCrossWord(CrossWordModel model) {
    ClearWords();
    _crossWord = std::move(model);
    CalculateCellsCount();
    DrawCells();
    InitializeZooming();
    FitCellsRoot();
}

// The largest square that fits both ways, capped so that short layouts do not get huge cells. In
// an area of 1000 x 900, 10 x 4 squares give min(100, 225) = 100, while 3 x 2 squares would give
// 333 and are capped at 1000 / 5 = 200. Counts below one are taken as one, and a negative area
// gives 0.
float WordsCrossUIManager::CellSideFor(engine::Vector2 area, int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    const float side = std::min(area.x / static_cast<float>(cols), area.y / static_cast<float>(rows));
    return std::max(0.0f, std::min({side, area.x / 5.0f, area.y / 3.0f}));
}

void WordsCrossUIManager::FitCellsRoot() {
    engine::RectTransform* root = _cellsRootRectTransform.Get();
    const auto* parent = root && root->GetTransform()->Parent()
                             ? root->GetTransform()->Parent()->GetGameObject()->GetRectTransform()
                             : nullptr;
    if (!parent) return;
    const engine::Vector2 area = GridRect()->GetRect().Size();
    _fittedArea = area;
    // The square block of the layout: its occupied squares fill the tighter side of the area, the
    // empty squares that centre the shorter side may reach past the area.
    const float side = CellSideFor(area, _cols, _rows) * static_cast<float>(std::max({_cols, _rows, 1}));
    root->SetAnchorMin({0.5f, 0.5f});
    root->SetAnchorMax({0.5f, 0.5f});
    root->SetPivot({0.5f, 0.5f});
    root->SetSizeDelta({side, side});
    root->SetAnchoredPosition({0, 0});
}

void WordsCrossUIManager::LateUpdate() {
    if (!_crossWord) return;
    const engine::Vector2 area = GridRect()->GetRect().Size();
    // Compares with the area of the last fit and ignores differences up to half a unit, so
    // rounding does not cause a new fit every frame.
    if (std::fabs(area.x - _fittedArea.x) > 0.5f || std::fabs(area.y - _fittedArea.y) > 0.5f) FitCellsRoot();
}

// Needs a model, whose start squares it changes in place. If the smallest x is -3, a word starting
// at x = 2 moves to 5. A second call finds both minimums at 0 and moves nothing.
void WordsCrossUIManager::CalculateCellsCount() {
    auto& placed = _crossWord->CrossedWords();
    int minX = INT_MAX, minY = INT_MAX;
    for (const auto& word : placed) {
        minX = std::min(minX, word.StartingPosition.x);
        minY = std::min(minY, word.StartingPosition.y);
    }
    _cols = 0;
    _rows = 0;
    for (auto& word : placed) {
        word.StartingPosition.x -= minX;
        word.StartingPosition.y -= minY;
        // Ends are read after the shift and lie one past the last letter along the word, so the
        // largest end serves directly as a count.
        _cols = std::max(_cols, word.EndPosition().x);
        _rows = std::max(_rows, word.EndPosition().y);
    }
}

void WordsCrossUIManager::DrawCells() {
    CellsPool().ClearUsedObjects(false);
    // The map has to be emptied along with the pool's used objects: GetCell looks here first and
    // would otherwise hand out cells of the previous layout.
    _currentCells.clear();
    // A cell's share of the square block: 10 x 4 squares give 0.1 for both width and height.
    const float side = 1.0f / static_cast<float>(std::max(1, std::max(_cols, _rows)));
    const engine::Vector2 cellSize{side, side};
    for (const auto& word : _crossWord->CrossedWords()) {
        Cells& cells = AddWord(word.Word);
        const bool across = word.WordDirection == EWordDirection::Horizontal;
        const engine::Vector2Int end = word.EndPosition();
        // Walks one axis from the start up to, but not including, the end, so the word's list
        // follows its letters. Where two words cross, both lists hold the same cell.
        for (int x = word.StartingPosition.x, y = word.StartingPosition.y; across ? x < end.x : y < end.y;
             across ? ++x : ++y)
            cells.push_back(GetCell(x, y, cellSize));
    }
    CellsPool().DisableCreatedObjects();
}

UILetterCell* WordsCrossUIManager::GetCell(int i, int j, engine::Vector2 cellSize) {
    if (UILetterCell* recorded = CellAt(i, j)) return recorded;
    UILetterCell* cell = CellsPool().GetObject(_cellsRootRectTransform.Get());
    // When the pool gives no cell, nothing is recorded for the square and the word's list gets a
    // null in that place.
    if (!cell) return nullptr;
    _currentCells[{i, j}] = cell;
    cell->GetGameObject()->SetActive(true);
    engine::Vector2 offset{0, 0};
    // Half the difference goes before the shorter side to centre it: with 10 columns and 4 rows
    // the offset is 3, so the rows take places 3 to 6 of 0 to 9.
    if (_cols > _rows)
        offset.y = static_cast<float>(_cols - _rows) / 2.0f;
    else if (_rows > _cols)
        offset.x = static_cast<float>(_rows - _cols) / 2.0f;
    engine::RectTransform* rect = cell->RectTransform();
    // Rows count downwards but anchors count upwards, hence the subtraction from 1. In the 10 x 4
    // case, row 0 runs from 1 - 0.1 * (0 + 3 + 1) = 0.6 to 0.7.
    const engine::Vector2 anchorMin{cellSize.x * (static_cast<float>(i) + offset.x),
                                    1.0f - cellSize.y * (static_cast<float>(j) + offset.y + 1.0f)};
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMin + cellSize);
    // With no offset and no extra size the cell fills exactly the space between its anchors and
    // follows the root's size.
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    return cell;
}

EWordDirection WordsCrossUIManager::GetWordDirection(const std::u32string& word) const {
    if (_crossWord)
        for (const auto& placed : _crossWord->CrossedWords())
            if (placed.Word == word) return placed.WordDirection;
    return EWordDirection::Horizontal;
}

void WordsCrossUIManager::InitializeZooming() {
    if (!_zoomController) return;
    // While the controller is off, TranslateToCell does nothing and ZoomOut returns false.
    _zoomController->SetEnabled(false);
    _zoomUsing = false;
}

void WordsCrossUIManager::OnZooming(bool zooming) {
    if (SelectorLettersController* hub = SelectorLettersController::Instance()) hub->SetIsPaused(zooming);
    // Stays set after the zoom ends; a new layout or the solved event clears it.
    if (zooming) _zoomUsing = true;
}

void WordsCrossUIManager::ZoomToWord(const std::u32string& word, bool animated, std::function<void()> callback) {
    (void)word;
    (void)animated;
    if (callback) callback();
}

void WordsCrossUIManager::TranslateToLetter(const std::u32string& word, int charIndex, bool animated) {
    TranslateToCell(GetLetterCell(word, charIndex), animated);
}

void WordsCrossUIManager::TranslateToCell(UILetterCell* letterCellUi, bool animated) {
    if (!letterCellUi || !_zoomController || !_zoomController->Enabled()) return;
    _zoomController->TranslateToTarget(letterCellUi->RectTransform(), animated, nullptr);
}

bool WordsCrossUIManager::ZoomOut(bool force, std::function<void()> callback) {
    (void)force;
    if (!_zoomController || !_zoomController->Enabled()) return false;
    _zoomController->ZoomToPoint(_zoomController->GetTransform()->Position(), false, true, std::move(callback));
    return true;
}

void WordsCrossUIManager::OnWordsSolved() {
    if (_zoomController) _zoomController->SetEnabled(false);
    _zoomUsing = false;
}

}  // namespace Vantor::Words
