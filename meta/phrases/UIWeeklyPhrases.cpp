/*
 * Runs the phrase panel from the state held by WeeklyPhrasesController. Initialize lays the phrase
 * out in pooled rows and tiles, then CheckState derives from the controller what is shown: phrase
 * or chest, countdown or claim button. CheckState is the one place that settles this, so set-up,
 * re-enabling, the end of the countdown and the end of the chest's opening all lead back to it. A
 * claim grants the reward and records it before the chest plays.
 */
#include "meta/phrases/UIWeeklyPhrases.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "foundation/GameLog.h"
#include "foundation/SoundManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/EScreenId.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/BalanceConfigs.h"
#include "meta/RewardsController.h"
#include "meta/WeeklyPhrasesController.h"
#include "meta/phrases/WeeklyPhrasesConfig.h"
#include "services/AnalyticsController.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::WeeklyPhrases {

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Gives null when there is no balance config or no row for the id. Each call asks the config
// again, so OnRewardButtonClick calls it once and uses that same row for the grant, the chest and
// the analytics.
RewardModelPtr DrawReward(const WeeklyPhrasesController::PhraseItem& phrase) {
    BalanceConfigs* balance = BalanceConfigs::Instance();
    return balance ? balance->GetReward(phrase.RewardId, false, true) : nullptr;
}

}  // namespace

void UIWeeklyPhrases::Start() {
    if (_rewardButton) _rewardButton->onClick.Add(this, &UIWeeklyPhrases::OnRewardButtonClick);
}

void UIWeeklyPhrases::OnEnable() {
    // A page shown again (or a popup opened after its set-up) runs its countdown again.
    if (_initialized) CheckState(false);
}

void UIWeeklyPhrases::OnDisable() {
    if (_timerText) _timerText->StopTimer();
}

// Without a controller nothing is built and _initialized stays false, which also keeps OnEnable
// from checking a state that was never set up.
void UIWeeklyPhrases::Initialize() {
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases) return;
    Initialize(phrases->GetCurrentPhraseLines());
    _initialized = true;
    CheckState(false);
}

void UIWeeklyPhrases::Initialize(const std::vector<std::u32string>& lines) {
    // The pools are made on first use and kept, so a later phrase reuses rows and tiles. The tile
    // pool has no parent of its own, because each row passes its root when it asks for a tile.
    if (!_rowsPool) _rowsPool = std::make_unique<PoolManager<UIWeeklyPhraseWordRow>>(_templateRow.Get(), _rowsRoot.Get());
    if (!_cellsPool) _cellsPool = std::make_unique<PoolManager<UIWeeklyPhraseLetterCell>>(_templateCell.Get(), nullptr);
    // The previous phrase's tiles and rows go back before new ones are taken; otherwise Rows and
    // Cells would go on listing them beside the new ones.
    _cellsPool->ClearUsedObjects(false);
    _rowsPool->ClearUsedObjects(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        UIWeeklyPhraseWordRow* row = _rowsPool->GetObject();
        if (!row) continue;
        row->GetTransform()->SetSiblingIndex(static_cast<int>(i));
        row->Initialize(lines[i], *_cellsPool);
        row->GetGameObject()->SetActive(true);
    }
    _rowsPool->DisableCreatedObjects();
    _cellsPool->DisableCreatedObjects();
}

std::vector<UIWeeklyPhraseWordRow*> UIWeeklyPhrases::Rows() const {
    return _rowsPool ? _rowsPool->UsedItems() : std::vector<UIWeeklyPhraseWordRow*>{};
}

std::vector<UIWeeklyPhraseLetterCell*> UIWeeklyPhrases::Cells() const {
    return _cellsPool ? _cellsPool->UsedItems() : std::vector<UIWeeklyPhraseLetterCell*>{};
}

void UIWeeklyPhrases::SetGridState(bool state) {
    if (_verticalLayout) _verticalLayout->SetEnabled(state);
    for (UIWeeklyPhraseWordRow* row : Rows())
        if (row) row->SetGridState(state);
}

// Each group needs its own tween variable. The fade already under way is stopped first, even for
// an instant change, or it would go on altering the group after the new state was set.
void UIWeeklyPhrases::SetGroup(engine::CanvasGroup* group, bool shown, bool animated, engine::Tween& tween) {
    if (!group) return;
    UI::SequenceExtensions::SafeKill(tween);
    if (animated)
        tween = shown ? UI::CanvasGroupAdvancedMethods::Show(group, FadeTime) : UI::CanvasGroupAdvancedMethods::Hide(group, FadeTime);
    else
        UI::CanvasGroupAdvancedMethods::SetState(group, shown);
}

// Before completion the phrase and countdown show; with a reward to claim, the phrase and button;
// after the claim, the open chest, the countdown and the text about the next phrase. Passing false
// sets the groups at once, as on set-up.
void UIWeeklyPhrases::CheckState(bool animated) {
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases) return;
    const bool rewarded = WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded();
    const bool claimable = phrases->IsActive() && phrases->CanGetReward();
    const engine::DateTime finish = WeeklyPhrasesController::WeeklyPhrasesFinishTime();

    if (_timerText) {
        // The countdown's own callback comes back here when the window ends. Stopping at a finish
        // time already reached keeps it from starting another countdown to the same moment.
        if (claimable || finish <= engine::Clock::Now()) {
            _timerText->StopTimer();
        } else {
            engine::Ref<UIWeeklyPhrases> self = this;
            _timerText->StartTimer(finish, false, [self] {
                if (self) self->CheckState(true);
            });
        }
    }
    if (_rewardButton) _rewardButton->SetInteractable(claimable);
    if (_rewardButtonAnimator) _rewardButtonAnimator->SetEnabled(claimable);
    SetObjectActive(_finishText, !rewarded);
    SetObjectActive(_nextText, rewarded);

    const bool showReward = claimable && !rewarded;
    SetGroup(_timerGroup.Get(), !showReward, animated, _timerTween);
    SetGroup(_rewardGroup.Get(), showReward, animated, _rewardTween);

    if (_chestController) {
        const auto* phrase = phrases->WeeklyPhraseItem();
        if (rewarded && phrase) {
            _chestController->GetGameObject()->SetActive(true);
            _chestController->Initialize(EChestState::OPEN, DrawReward(*phrase), false);
        } else {
            _chestController->GetGameObject()->SetActive(false);
        }
    }
    SetGroup(_phraseGroup.Get(), !rewarded, animated, _phraseTween);
}

void UIWeeklyPhrases::OnRewardButtonClick() {
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases || !phrases->CanGetReward()) return;
    const WeeklyPhrasesController::PhraseItem phrase = *phrases->WeeklyPhraseItem();
    // Without a row to grant, the reward is not spent: it stays to claim.
    const RewardModelPtr row = DrawReward(phrase);
    if (!row) {
        GameLog::LogError("UIWeeklyPhrases -> OnRewardButtonClick -> no reward row for '{0}'", phrase.RewardId);
        return;
    }
    SetGroup(_phraseGroup.Get(), false, true, _phraseTween);
    // Off at once, so the button takes no second press while the chest plays; CheckState decides
    // its state again afterwards.
    if (_rewardButton) _rewardButton->SetInteractable(false);
    const auto granted = RewardsController::AddReward(row, false, ERewardsReason::GAME_WEEKLY_PHRASE_COMPLETE, 1);
    phrases->SetCompleteReward();
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::chest_open);
    engine::Ref<UIWeeklyPhrases> self = this;
    if (_chestController) {
        _chestController->GetGameObject()->SetActive(true);
        _chestController->Initialize(EChestState::HIDE, row, false);
        // A grant that returned nothing becomes an empty set of amounts, for which OnChestOpened
        // does nothing.
        const auto amounts = granted.value_or(RewardsController::Granted{});
        // The claim is already recorded when either callback runs, so CheckState reads the state
        // after the claim. Both check the reference first and do nothing if the panel is gone.
        _chestController->ShowAndOpen(
            row, [self, amounts] { if (self) self->OnChestOpened(amounts); },
            [self] { if (self) self->CheckState(true); });
    } else {
        CheckState(true);
    }
    Analytics::AnalyticsController::TrackChestOpening(UI::EScreenId::WeeklyPhrases, row->UID(),
                                                      Analytics::EAnalyticsFlags::AppMetrica);
}

// The coins were added by AddReward; this only announces the change, and only if the grant held
// some. A grant of 50 coins announces it, while zero coins or other items alone do not.
void UIWeeklyPhrases::OnChestOpened(const std::map<Words::EInventoryItem, int>& granted) {
    const auto coins = granted.find(Words::EInventoryItem::COINS);
    if (coins != granted.end() && coins->second > 0 && ApplicationController::HasPlayerDataManager())
        ApplicationController::PlayerDataManager().OnChangeCoins(true, true);
}

}  // namespace Vantor::Screens::WeeklyPhrases
