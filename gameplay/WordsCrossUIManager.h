#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "puzzle/crossword/CrossWordModel.h"

namespace Vantor::Words {

class UIWordsGridZoomController;

// The words grid of crossword levels: one cell per occupied square of the layout (shared where
// words cross), fitted into the cells root and centred along its shorter side, with pan and zoom.
// The cells root is the square block of the layout, as large as the grid's area lets the occupied
// squares be (a cell at most a fifth of the area's width and a third of its height), and it
// follows the area when that changes.
class WordsCrossUIManager : public UIBaseWordsGrid {
public:
    static constexpr int MaxLength = 31;
    static constexpr int Iterations = 50;
    static constexpr int Step = 50;

    // The crossword of a level's words in grid order: with the level's seed when it has one, else
    // the first seed of the series; none unless every word is placed.
    static std::optional<CrossWordModel> LayOut(const LevelItem* item, const std::vector<std::u32string>& words);

    // The scene objects, wired by the grid prefab; the zoom controller may be absent.
    void SetCrossParts(engine::RectTransform* cellsRoot, UIWordsGridZoomController* zoomController);

    const std::optional<CrossWordModel>& CrossWord() const { return _crossWord; }
    bool ZoomUsing() const { return _zoomUsing; }
    // The cell at a square of the layout (top-left (0, 0)); null for an empty square.
    UILetterCell* CellAt(int x, int y) const;

    bool GenerateField(const LevelItemPtr& item, const std::vector<std::u32string>& words) override;
    ELevelType GetTableStyle() const override { return ELevelType::Cross; }
    // The direction of the first placed word with that text; Horizontal when there is none.
    EWordDirection GetWordDirection(const std::u32string& word) const override;

    virtual void DrawCells();
    virtual UILetterCell* GetCell(int i, int j, engine::Vector2 cellSize);
    virtual void InitializeZooming();
    virtual void OnZooming(bool zooming);
    // Calls `callback` at once.
    virtual void ZoomToWord(const std::u32string& word, bool animated, std::function<void()> callback);
    // Pans the letter's cell to the middle of the view when zooming is on.
    virtual void TranslateToLetter(const std::u32string& word, int charIndex, bool animated);
    virtual void TranslateToCell(UILetterCell* letterCellUi, bool animated);
    // Zooms back out; false (and no callback) when there is nothing to zoom.
    virtual bool ZoomOut(bool force, std::function<void()> callback);
    virtual void OnWordsSolved();
    // Moves every start square so that the layout's top-left square is (0, 0) and sizes the grid.
    void CalculateCellsCount();
    // Makes the cells of a complete layout (a new layout replaces the words and cells).
    void SetCrossWord(CrossWordModel model);
    // Sizes the cells root for the layout in the grid's area now.
    void FitCellsRoot();
    // A cell's side for a layout of cols x rows squares in an area of that size.
    static float CellSideFor(engine::Vector2 area, int cols, int rows);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void ListenToHub();

    engine::Ref<engine::RectTransform> _cellsRootRectTransform;
    engine::Ref<UIWordsGridZoomController> _zoomController;
    std::optional<CrossWordModel> _crossWord;
    std::map<std::pair<int, int>, UILetterCell*> _currentCells;
    bool _zoomUsing = false;
    engine::Vector2 _fittedArea{-1, -1};
};

}  // namespace Vantor::Words
