#pragma once
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "puzzle/modes/SpecialCellsGameModeController.h"
#include "puzzle/modes/SpecialItemsLevelParams.h"

namespace Vantor::Words {

// Items mode: bees hide in crossword cells; an opened bee opens two more letters and flies to
// the hive. Bring Items bees before the moves run out or the words are all solved.
class SpecialItemsGameModeController : public SpecialCellsGameModeController<SpecialItemsGameModeController> {
public:
    // Scene references.
    engine::Ref<engine::Text> _itemsCountText; // bees still to bring
    engine::Ref<engine::Text> _movesCountText; // moves left
    engine::Ref<engine::Animator> _hiveAnimator;
    engine::Ref<Extensions::AnimatorEventReceiver> _hiveAnimatorEventReceiver;

    static constexpr int kBeeLetters = 2;  // letters a bee opens before it flies home
    static constexpr int kMaxNewItems = 2; // bees placed at most after a collection

    int CurrentMove() const { return _currentMove; }
    int MaxMoves() const { return _maxMoves; }
    int BroughtItems() const { return _getSpecialItemsCount; }
    int ItemsOnBoard() const { return _currentSpecialItemsCount; }
    int ItemsLimit() const { return _runtimeSpecialItemsCount; }
    int NeedItems() const { return _needSpecialItemsCount; }

protected:
    void OnStart() override;
    bool CheckMode(const LevelItem& levelItem, ELevelType style) override;
    bool ReadParams(const LevelItem& levelItem) override;
    void OnCheckCompleteLevel() override;
    bool ActivateMode(const LevelItemPtr& levelItem) override;
    void OnItemCellQueued() override;
    engine::Routine ItemRoutine(engine::Ref<UILetterCell> cell, std::function<void()> finalAction) override;
    void OnWordSolved(const std::u32string& word, EInventoryItem inventoryItem) override;
    void OnWordsSolved() override;

    virtual void UpdateMoveCount();
    virtual void UpdateItemCount();
    virtual void OpenStartCells(const LevelItemPtr& levelItem);
    // Places up to needCount bees; the number placed.
    virtual int ActivateSpecialCell(int needCount);
    void GenerateNewItems();
    // The hive's "finish" event turns its animator off.
    virtual void OnAnimatorEventHandler(const std::string& param);

private:
    // Opens one random closed letter for a bee on its way; false when none is left.
    engine::Routine OpenLetterForBee(engine::Ref<BaseLetterCellItem> bee,
                                     std::shared_ptr<std::vector<engine::Ref<UILetterCell>>> chain,
                                     std::shared_ptr<int> lettersLeft);
    void OnBeeArrived();

    std::optional<SpecialItemsLevelParams> _params;
    int _currentMove = 0;
    int _maxMoves = 0;
    int _getSpecialItemsCount = 0;
    int _currentSpecialItemsCount = 0;
    int _runtimeSpecialItemsCount = 4;
    int _needSpecialItemsCount = 8;
};

}  // namespace Vantor::Words
