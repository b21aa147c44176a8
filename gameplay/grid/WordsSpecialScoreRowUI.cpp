/*
 * Writes one line of the points panel by cutting the score text into pieces, one per square, and
 * sizing the line to fit them. The squares come from the panel, which must hand them over in
 * display order.
 */
#include "gameplay/grid/WordsSpecialScoreRowUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/grid/WordsSpecialScoreCellUI.h"

namespace Vantor::Words {

void WordsSpecialScoreRowUI::SetParts(engine::RectTransform* scoreCell, engine::Text* scoreText,
                                      engine::RectTransform* rootCells, engine::HorizontalLayoutGroup* cellsLayoutGroup) {
    _scoreCellRectTransform = scoreCell;
    _scoreText = scoreText;
    _rootCellsTransform = rootCells;
    _cellsLayoutGroup = cellsLayoutGroup;
}

void WordsSpecialScoreRowUI::Initialize(const std::vector<WordsSpecialScoreCellUI*>& cells, int score,
                                        engine::Vector2 cellSize, float spacing) {
    if (_scoreCellRectTransform) _scoreCellRectTransform->SetSizeDelta(cellSize);
    if (_cellsLayoutGroup) _cellsLayoutGroup->SetSpacing(spacing);
    const std::string text = fmt::format("+{0}", score);
    if (_scoreText) _scoreText->SetText(text);
    const size_t count = cells.size();
    // The text is ASCII; one character a square, the middle squeezed into square 1 when it is longer.
    const bool squeeze = text.size() > count && count >= 2;
    for (size_t i = 0; i < count; ++i) {
        WordsSpecialScoreCellUI* cell = cells[i];
        if (!cell) continue;
        // For 1000 points and 3 squares the text is "+1000": square 0 gets "+", square 1 gets
        // substr(1, 3), "100", and square 2 gets text[4], "0". With 5 squares, "+50" fills the
        // first three and leaves two blank.
        if (squeeze && i == 1)
            cell->Initialize(text.substr(1, text.size() - count + 1));
        else if (squeeze && i > 1)
            cell->Initialize(std::string(1, text[text.size() - count + i]));
        else if (i < text.size())
            cell->Initialize(std::string(1, text[i]));
        else
            cell->Initialize();
    }
    const float length = static_cast<float>(count);
    // There is one gap fewer than squares: 3 squares of 40 with spacing 4 make 128.
    RectTransform()->SetSizeDelta({cellSize.x * length + (length - 1) * spacing, cellSize.y});
}

}  // namespace Vantor::Words
