#pragma once
#include <map>
#include <optional>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "puzzle/modes/BaseSpecialGameModeController.h"
#include "puzzle/modes/SpecialScoreLevelParams.h"

namespace Vantor::Words {

// Score mode: every solved word earns points by its length; reach Score within Turns moves.
class SpecialScoreGameModeController : public BaseSpecialGameModeController<SpecialScoreGameModeController> {
public:
    // Scene references.
    engine::Ref<engine::Text> _scoreCountText; // "{0}/{1}": points and target
    engine::Ref<engine::Slider> _progressValueSlider;
    engine::Ref<engine::Text> _movesCountText;

    // Points per word length; a length not listed earns nothing.
    static const std::map<int, int> Scores;

    int CurrentMove() const { return _currentMove; }
    int MaxMoves() const { return _maxMoves; }
    int SpecialScore() const { return _getSpecialScore; }
    int NeedSpecialScore() const { return _needSpecialScore; }

protected:
    void OnDestroy() override;

    bool CheckMode(const LevelItem& levelItem, ELevelType style) override;
    bool ReadParams(const LevelItem& levelItem) override;
    void OnCheckCompleteLevel() override;
    bool ActivateMode(const LevelItemPtr& levelItem) override;
    void SubscribeEvents() override;

    virtual void UpdateMoveCount();
    virtual void UpdateItemCount(bool animated);
    virtual void OnWordSolved(const std::u32string& word, EInventoryItem inventoryItem);
    virtual void OnWordsSolved();

private:
    std::optional<SpecialScoreLevelParams> _params;
    int _currentMove = 0;
    int _maxMoves = 0;
    int _getSpecialScore = 0;
    int _needSpecialScore = 8;
    engine::Sequence _progressSequence;
};

}  // namespace Vantor::Words
