/*
 * Declares the points panel, which owns its rows and squares through pools and refers to the scene
 * objects it was wired with. Parts are set first, Initialize then fills the lines, and Show and
 * Hide only change visibility, so the content survives a hide.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "foundation/PoolManager.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Vantor::Words {

class WordsSpecialScoreCellUI;
class WordsSpecialScoreRowUI;

// The panel of the score grid that lists, per word length, the points a word of that length earns.
class WordsSpecialScoreDescriptionUI : public engine::Behaviour {
public:
    // (word length, points), shortest first.
    using Scores = std::vector<std::pair<int, int>>;

    // The canvas group, main object and rows layout may stay null, as their uses are checked; the
    // two bases are the templates the pools are built from.
    struct Parts {
        engine::CanvasGroup* mainCanvasGroup = nullptr;
        engine::GameObject* mainGameObject = nullptr;
        engine::VerticalLayoutGroup* rowsLayoutGroup = nullptr;
        engine::RectTransform* rootRowsTransform = nullptr;
        WordsSpecialScoreRowUI* baseRow = nullptr;
        WordsSpecialScoreCellUI* baseCell = nullptr;
        float timeShowHide = 0.25f;
    };
    void SetParts(const Parts& parts);

    bool IsShown() const;
    // The lines in use, in hand-out order.
    std::vector<WordsSpecialScoreRowUI*> Rows() const;

    // With animated false the alpha jumps to its end value; otherwise it takes timeShowHide.
    virtual void Show(bool animated);
    virtual void Hide(bool animated);
    virtual void Initialize(const Scores& scores, engine::Vector2 cellSize, engine::Vector2 cellSpacing);

protected:
    void Awake() override;

private:
    void CreatePools();

    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    engine::Ref<engine::GameObject> _mainGameObject;
    float _timeShowHide = 0.25f;
    engine::Ref<engine::VerticalLayoutGroup> _rowsLayoutGroup;
    engine::Ref<engine::RectTransform> _rootRowsTransform;
    engine::Ref<WordsSpecialScoreRowUI> _baseRow;
    engine::Ref<WordsSpecialScoreCellUI> _baseCell;
    // Empty until CreatePools runs; Rows then returns an empty list.
    std::unique_ptr<PoolManager<WordsSpecialScoreRowUI>> _rowsPool;
    std::unique_ptr<PoolManager<WordsSpecialScoreCellUI>> _cellsPool;
    // The one running fade, shared by Show and Hide so that each can stop the other's.
    engine::Tween _fade;
};

}  // namespace Vantor::Words
