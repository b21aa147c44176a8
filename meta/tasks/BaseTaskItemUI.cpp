/*
 * Draws a task row and runs its claim. SetAchievements binds a task, and UpdateAchievementData
 * redraws name, progress and chest from the task's current state. A click leads through
 * ClaimAchievementReward, which picks a reward row with ClaimRow and shows it with OpenChest; the
 * task is marked collected in the popup's claim callback, not at the click. Until then the
 * file-wide claiming map, shared by all rows, keeps the same task from being claimed twice.
 */
#include "meta/tasks/BaseTaskItemUI.h"

#include <map>
#include <string>

#include "engine/ui/UITweens.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "meta/BalanceConfigs.h"
#include "meta/UIChestOpenScreen.h"
#include "services/AnalyticsController.h"

namespace Vantor {

namespace {

constexpr float ProgressSeconds = 0.3f;

// Tasks whose chest is on screen or waiting in this chest popup.
std::map<const ITaskItem*, engine::Ref<UIChestOpenScreen>> claiming;
void ForgetClaims() { claiming.clear(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Continues after the inserted text, so a replacement that itself contains the searched text is
// not expanded again. The searched text must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void BaseTaskItemUI::Awake() {
    if (_claimButton) _claimButton->onClick.Add(this, &BaseTaskItemUI::OnButtonClick);
}

void BaseTaskItemUI::OnDestroy() {
    if (_claimButton) _claimButton->onClick.Remove(this, &BaseTaskItemUI::OnButtonClick);
}

// A task without an achievement row has no localization key, so its name is empty.
std::string BaseTaskItemUI::TaskName(const ITaskItem& task) {
    if (!task.Achievement()) return {};
    const std::string text =
        LocalizationManager::GetLocalization(Vantor::ToString(task.Achievement()->AchievementId()), ELocalizationGroup::Tasks);
    return ReplaceAll(text, "{COUNT}", std::to_string(task.Target()));
}

void BaseTaskItemUI::SetAchievements(const ITaskItemPtr& task) {
    _task = task;
    UpdateAchievementData(task, false);
}

// A null task hides the whole row; a later call with a task does not show it again, so the owner
// has to activate the object.
void BaseTaskItemUI::UpdateAchievementData(const ITaskItemPtr& task, bool withAnimations) {
    if (!task) {
        GetGameObject()->SetActive(false);
        return;
    }
    SetTaskName(*task);
    SetProgress(*task, withAnimations);
    SetChest(*task);
}

void BaseTaskItemUI::SetTaskName(const ITaskItem& task) {
    if (_nameText) _nameText->SetText(TaskName(task));
}

// Exactly one of the three states holds: claimed, claimable or in progress. Claimed wins even if
// the task is not complete. A task at 3 of 10 shows the progress panel with "3/10".
void BaseTaskItemUI::SetProgress(const ITaskItem& task, bool withAnimations) {
    const bool claimed = task.IsCollect();
    const bool claimable = task.IsComplete() && !claimed;
    SetActive(_buttonPanel, claimable);
    SetActive(_collectedPanel, claimed);
    SetActive(_progressPanel, !claimed && !claimable);
    if (_nameText) _nameText->SetColor(claimed ? _collectedColor : claimable ? _completedColor : _progressColor);
    if (claimable && _claimButton) _claimButton->SetInteractable(true);
    // The progress panel is hidden in these states, so its text and slider are left as they were.
    if (claimed || claimable) return;
    if (_progressText) _progressText->SetText(std::to_string(task.CurrentCount()) + "/" + std::to_string(task.Target()));
    if (!_progressSlider) return;
    if (withAnimations)
        engine::UITweens::Value(_progressSlider.Get(), task.CurrentProgress(), ProgressSeconds);
    else
        _progressSlider->SetValue(task.CurrentProgress());
}

// Sums the coin items of the row found by the task's own reward uid: items of 50 and 20 coins show
// "+70". ClaimRow's fallback row is not considered here, so a task that relies on it shows no
// amount.
void BaseTaskItemUI::SetChest(const ITaskItem& task) {
    SetActive(_chestImage, !task.IsCollect());
    SetActive(_chestShadowImage, task.IsCollect());
    if (!_rewardText) return;
    int coins = 0;
    if (BalanceConfigs* balance = BalanceConfigs::Instance())
        if (RewardModelPtr row = balance->GetReward(task.RewardUID(), true, false))
            for (const auto& item : row->RewardItems)
                if (item.EntityType() == Words::EInventoryItem::COINS) coins += item.EntityCount();
    _rewardText->GetGameObject()->SetActive(coins > 0 && !task.IsCollect());
    _rewardText->SetText("+" + std::to_string(coins));
}

void BaseTaskItemUI::OnButtonClick() {
    // The state is checked again at the click because the task may have changed since the row was
    // drawn.
    if (!_task || !_task->IsComplete() || _task->IsCollect()) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    ClaimAchievementReward(_task);
}

// The order matters: find a row, open the chest, and record the claim once a popup exists. If no
// popup opens, nothing is recorded and the task can be claimed again.
void BaseTaskItemUI::ClaimAchievementReward(const ITaskItemPtr& task) {
    if (!task) return;
    // A claim whose chest is on screen or waiting is not asked twice.
    if (const auto it = claiming.find(task.get()); it != claiming.end() && it->second) return;
    RewardModelPtr row = ClaimRow(*task);
    if (!row) {
        GameLog::LogError("BaseTaskItemUI -> ClaimAchievementReward -> no reward row, uid = {0}", task->RewardUID());
        return;
    }
    // The row may be destroyed while the chest is open, so the callback tests this reference
    // first. The task is captured as a shared pointer and stays alive, which also keeps its
    // address valid as the map key.
    engine::Ref<BaseTaskItemUI> self = this;
    UIChestOpenScreen* popup = OpenChest(
        row, [self, task] { if (self) self->UpdateAchievementData(task, false); },
        [task] {
            // The pending entry goes first; from here the collected flag is what stops another
            // claim from the button.
            claiming.erase(task.get());
            task->SetCollect(true, false);
        });
    if (!popup) return;
    EngineStatics::Register(&ForgetClaims);
    claiming[task.get()] = popup;
    // The task is still uncollected, so this redraw enables the claim button again. Disabling it
    // has to come afterwards.
    SetAchievements(task);
    if (_claimButton) _claimButton->SetInteractable(false);
}

// A row without items counts as missing, and the task's achievement row is then asked for a
// replacement. The result is null if there is no config, or neither source gives a row.
RewardModelPtr BaseTaskItemUI::ClaimRow(const ITaskItem& task) {
    BalanceConfigs* balance = BalanceConfigs::Instance();
    if (!balance) return nullptr;
    RewardModelPtr row = balance->GetReward(task.RewardUID(), true, false);
    if (row && !row->RewardItems.empty()) return row;
    return task.Achievement() ? balance->GetReward(*task.Achievement(), true) : nullptr;
}

UIChestOpenScreen* BaseTaskItemUI::OpenChest(const RewardModelPtr& row, Callback callback, Callback onClaim) {
    UIChestOpenScreen* popup = UIChestOpenScreen::Instance();
    if (!popup || !row) return nullptr;
    popup->Show(row, true, ERewardsReason::GAME_ACHIEVEMENT, true, false);
    // Copied out so that the analytics call does not depend on the reward row.
    const std::string uid = row->UID();
    popup->OnChestOpen([uid, onClaim = std::move(onClaim)] {
        // The claim is applied before the opening is tracked.
        if (onClaim) onClaim();
        Analytics::AnalyticsController::TrackChestOpening(UI::EScreenId::Achievements, uid,
                                                          Analytics::EAnalyticsFlags::AppMetrica);
    });
    popup->OnOpenFinish(std::move(callback));
    popup->OnHide(nullptr);
    return popup;
}

// A task without param data publishes an empty value. The redraw comes after the action, so it
// animates to whatever count the task then has.
void BaseTaskItemUI::Increment() {
    if (!_task) return;
    std::any data;
    if (_task->ParamData()) data = *_task->ParamData();
    GameEventsManager::LogActionHandler(_task->Action(), data);
    UpdateAchievementData(_task, true);
}

}  // namespace Vantor
