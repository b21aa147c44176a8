/*
 * Shows how far the player is towards a level with a chest, and opens that chest when the finished
 * level has one. ResetItem first puts the label and slider one step behind, as they stood before
 * this level, and SetItem then animates them over that last step. Both derive the total in the
 * same way and differ only in an offset of one, so a change to one must be mirrored in the other.
 * SetItem reports its end through the callback, either after the tween or once the chest popup has
 * been hidden.
 */
#include "gameplay/popups/UIFinishScreenLevelsChestsItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "gameplay/popups/PendingChests.h"
#include "gameplay/popups/PopupRewards.h"
#include "meta/ChestController.h"
#include "meta/LevelsChestsController.h"
#include "meta/UIChestOpenScreen.h"

namespace Vantor::Words {

namespace {
std::string ProgressLabel(int total, int offset) { return fmt::format("{0}/{1}", total - offset, total); }
}  // namespace

void UIFinishScreenLevelsChestsItem::Setup(engine::Text* progressText, engine::Slider* progressSlide,
                                           ChestController* chestController) {
    _progressText = progressText;
    _progressSlide = progressSlide;
    _chestController = chestController;
}

void UIFinishScreenLevelsChestsItem::SetProgress(int total, int offset) {
    if (_progressText) _progressText->SetText(ProgressLabel(total, offset));
    // The cast comes before the division, so 3 of 5 gives 0.6 and not 0, and a total of zero gives
    // an empty bar instead of a division by zero.
    if (_progressSlide) _progressSlide->SetValue(total > 0 ? static_cast<float>(total - offset) / total : 0.0f);
}

engine::Sequence UIFinishScreenLevelsChestsItem::ProgressTween(int total, int offset) {
    engine::Sequence sequence = engine::Sequence::Create();
    // The callback runs later, so it gets its own label reference and finished text and needs
    // nothing from the item.
    engine::Ref<engine::Text> label = _progressText;
    const std::string text = ProgressLabel(total, offset);
    // The label takes the new text once the step has run.
    sequence.InsertCallback(StepTime, [label, text] {
        if (label) label->SetText(text);
    });
    // Starting at 0 and lasting StepTime, the slider arrives just when the label changes.
    if (_progressSlide)
        sequence.Insert(
            0, engine::UITweens::Value(_progressSlide.Get(),
                                       total > 0 ? static_cast<float>(total - offset) / total : 0.0f, StepTime));
    return sequence;
}

void UIFinishScreenLevelsChestsItem::ShowChest(const LevelItemPtr& chestLevel) {
    if (!_chestController) return;
    const std::string rewardId = LevelsChestsController::GetRewardId(chestLevel);
    RewardModelPtr row = FindBalanceReward(rewardId, true, false);
    // The packed rows of a chest pool carry its id but uids of their own; all wear the pool's look.
    if (!row) row = FindBalanceReward(rewardId, false, false);
    // If neither lookup finds a row, the chest keeps the look it had.
    if (row) _chestController->Initialize(EChestState::CLOSE, row, true);
}

void UIFinishScreenLevelsChestsItem::ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) {
    UIFinishScreenBaseItem::ResetItem(levelItem, isComplete, isActive);
    if (!levelItem || !isComplete) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    // SetItem fades the group to 0 after the chest popup closes, so a reused item would stay
    // invisible without this.
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    if (LevelsChestsController::HasRewardOnLevel(levelItem)) {
        const int back = LevelsChestsController::GetChestItemDistance(levelItem, false);
        // With a distance of 4 this shows 4/5, and SetItem then fills it to 5/5.
        SetProgress(back + 1, 1);
        ShowChest(levelItem);
        return;
    }
    int steps = 0;
    const LevelItemPtr next = LevelsChestsController::GetNextRewardedLevel(levelItem, true, steps);
    if (!next) return;
    const int span = LevelsChestsController::GetChestItemDistance(next, false);
    // With a span of 4 and 2 steps left this shows 2/5, and SetItem moves it to 3/5.
    SetProgress(span + 1, steps + 1);
    ShowChest(next);
}

void UIFinishScreenLevelsChestsItem::SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) {
    UIFinishScreenBaseItem::SetItem(levelItem, isComplete, callback);
    if (!levelItem || !isComplete) {
        Call(callback);
        return;
    }
    if (LevelsChestsController::HasRewardOnLevel(levelItem)) {
        const int back = LevelsChestsController::GetChestItemDistance(levelItem, false);
        _sequence = ProgressTween(back + 1, 0);
        // The callbacks below run after this method has returned, so they test this reference
        // before touching the item. The caller's callback is run even when the reference is empty.
        engine::Ref<UIFinishScreenLevelsChestsItem> self(this);
        _sequence.AppendCallback([self, levelItem, callback] {
            // The chest stays saved as due until its claim.
            UIChestOpenScreen* chest = self ? PendingChests::ShowLevelChest(levelItem) : nullptr;
            if (!chest) {
                Call(callback);
                return;
            }
            chest->OnHide([self, callback] {
                // The fade is only started here, and the callback follows at once without waiting
                // for it.
                if (self && self->_canvasGroup)
                    UI::CanvasGroupAdvancedMethods::Fade(self->_canvasGroup.Get(), 0, StepTime);
                Call(callback);
            });
        });
        _sequence.SetTarget(this);
        return;
    }
    int steps = 0;
    const LevelItemPtr next = LevelsChestsController::GetNextRewardedLevel(levelItem, true, steps);
    if (!next) {
        Call(callback);
        return;
    }
    const int span = LevelsChestsController::GetChestItemDistance(next, false);
    _sequence = ProgressTween(span + 1, steps);
    _sequence.AppendCallback([callback] { Call(callback); }).SetTarget(this);
}

}  // namespace Vantor::Words
