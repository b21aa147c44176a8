#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"

namespace engine {
class HorizontalLayoutGroup;
class Text;
}  // namespace engine

namespace Vantor::Words {

class WordsSpecialScoreCellUI;

// One line of the score grid's panel: a leading square, then the points "+{0}" spread over as
// many squares as the words of that length have letters.
class WordsSpecialScoreRowUI : public engine::Behaviour {
public:
    void SetParts(engine::RectTransform* scoreCell, engine::Text* scoreText, engine::RectTransform* rootCells,
                  engine::HorizontalLayoutGroup* cellsLayoutGroup);
    engine::RectTransform* RectTransform() const { return GetGameObject()->GetRectTransform(); }
    engine::RectTransform* RootCellsTransform() const { return _rootCellsTransform.Get(); }

    virtual void Initialize(const std::vector<WordsSpecialScoreCellUI*>& cells, int score, engine::Vector2 cellSize,
                            float spacing);

private:
    engine::Ref<engine::RectTransform> _scoreCellRectTransform;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::RectTransform> _rootCellsTransform;
    engine::Ref<engine::HorizontalLayoutGroup> _cellsLayoutGroup;
};

}  // namespace Vantor::Words
