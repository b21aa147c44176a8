#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "puzzle/modes/ESpecialFoodAnimal.h"
#include "puzzle/modes/SpecialCellsGameModeController.h"
#include "puzzle/modes/SpecialFoodLevelParams.h"

namespace Vantor::Words {

// Food mode: food and bad food hide in crossword cells; an opened item flies to the level's
// animal. Feed it Food items without a bad one; bad food, or every word solved first, loses.
class SpecialFoodGameModeController : public SpecialCellsGameModeController<SpecialFoodGameModeController> {
public:
    // Scene references (each optional).
    engine::Ref<engine::Text> _animalText;      // the animal's name
    engine::Ref<engine::Text> _itemsCountText;  // food still to feed
    engine::Ref<engine::Slider> _itemsCountProgress;
    engine::Ref<engine::Animator> _animalAnimator;
    engine::Ref<Extensions::AnimatorEventReceiver> _animalAnimatorEventReceiver;
    engine::Ref<engine::Image> _foodImage;  // the animal's food

    ESpecialFoodAnimal Animal() const { return _animal; }
    int NeedItems() const { return _needGetItemsCount; }
    int EatenItems() const { return _getItemsCount; }
    int EatenBadItems() const { return _getBadItemsCount; }
    int GeneratedItems() const { return _generatedItemsCount; }
    int GeneratedBadItems() const { return _generatedBadItemsCount; }

    // A hint may not solve a word that still hides bad food behind a closed cell.
    bool CanUseHint(const std::u32string& word) override;
    // A hint may not open a cell that holds bad food.
    bool CanUseHint(const std::u32string& word, int letterIndex) override;

    // The failure text of a lost food level, naming the animal.
    std::string GetFailedDescriptionText() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

    bool CheckMode(const LevelItem& levelItem, ELevelType style) override;
    bool ReadParams(const LevelItem& levelItem) override;
    void OnCheckCompleteLevel() override;
    // Refuses the level when no food could be placed.
    bool ActivateMode(const LevelItemPtr& levelItem) override;
    engine::Routine ItemRoutine(engine::Ref<UILetterCell> cell, std::function<void()> finalAction) override;
    void OnWordsSolved() override;

    virtual void ParseLevelData(const LevelItemPtr& levelItem);
    virtual void UpdateItemCount(bool animated);
    // The animal's "finish" event turns its animator off.
    virtual void OnAnimatorEventHandler(const std::string& param);
    // Places up to needCount items of that kind, each in a cell of one word only; the number placed.
    virtual int ActivateSpecialCell(ECellItemId specialItemId, int needCount);

private:
    const std::vector<UILetterCell*>* CellsOf(const std::u32string& word) const;
    // Flies the cell's item to the animal and counts it; false when the cell carries none.
    engine::Routine EatItem(engine::Ref<UILetterCell> cell);

    std::optional<SpecialFoodLevelParams> _params;
    ESpecialFoodAnimal _animal = ESpecialFoodAnimal::NONE;
    int _needGetItemsCount = 0;
    int _getItemsCount = 0;
    int _getBadItemsCount = 0;
    int _generatedItemsCount = 0;
    int _generatedBadItemsCount = 0;
    int _badItemsCount = 0;
    engine::Sequence _counterSequence;
};

}  // namespace Vantor::Words
