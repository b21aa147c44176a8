/*
 * Runs the daily tasks and the achievement chains: it restores them from their saves, creates what
 * is absent, feeds them game actions and reacts when they complete or are claimed. The static
 * functions reach the single instance, and IsEnableAchievements() gates the setup. Each bus action
 * goes to both lists; a task that completes or is claimed calls back into OnTaskComplete or
 * OnTaskCollect, which publish, track and save. Plain count changes only set a flag, and one
 * coroutine writes them at the end of the frame. Loading has to come before creation, because
 * creation fills only the gaps.
 */
#include "meta/AchievementsController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/BalanceConfigs.h"
#include "meta/tasks/AchievementCountTaskItem.h"
#include "meta/tasks/AchievementTasksSaveModel.h"
#include "meta/tasks/DailyCountTaskItem.h"
#include "meta/tasks/DailyTasksSaveModel.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigValues.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"

namespace Vantor {

using Analytics::AnalyticsController;
using Analytics::EAnalyticsFlags;

namespace {

constexpr auto MaskAppMetrica = EAnalyticsFlags::AppMetrica;

const std::vector<DailyTaskItemPtr> NoDailyTasks;
const std::vector<AchievementTaskItemPtr> NoAchievementTasks;

BalanceConfigs* Balance() { return BalanceConfigs::Instance(); }

std::string KindName(const ITaskItem& task) {
    return task.Achievement() ? Vantor::ToString(task.Achievement()->AchievementId()) : std::string("none");
}

// The position of the task's row in its chain, for analytics; -1 when the balance tables or the
// row are absent.
int ChainStep(const ITaskItem& task) {
    BalanceConfigs* balance = Balance();
    if (!balance || !task.Achievement()) return -1;
    return balance->GetAchievementGetAchievementLevel(task.Achievement()->AchievementId(), task.Achievement()->UID());
}

int SessionNumber() { return AnalyticsController::AdditionallyData().SessionNumber(); }

}  // namespace

// ---- the static front

void AchievementsController::Initialize() {
    AchievementsController* controller = Instance();
    if (!controller) return;
    // InitializeTasks() runs once on either path, since IsEnableAchievements() calls it itself
    // when it switches the features on.
    if (controller->_isEnabled)
        controller->InitializeTasks();
    else
        IsEnableAchievements();  // switching on runs the initialisation
}

bool AchievementsController::IsEnableAchievements() {
    AchievementsController* controller = Instance();
    if (!controller) return false;
    if (controller->_isEnabled) return true;
    // This stands before the stored activation flag, so a weak device stays off even when the flag
    // was saved earlier.
    if (AppDataManager::IsWeakDevice()) return false;
    // Once activation is stored, the level is no longer compared, so a later rise of the remote
    // minimum does not close the features again.
    if (!PlayerPrefsManager::GetBool(EPlayerPrefsKey::activate_achievements)) {
        Words::SimpleLevelsManager* manager = ApplicationController::SimpleLevelsManager();
        if (!manager || !manager->CurrentLevel) return false;
        if (Words::LevelItemExtensions::CompareTo(manager->CurrentLevel.get(),
                                                  RemoteConfigs::RemoteConfigValues::achievements_min_level()) < 0)
            return false;
    }
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::activate_achievements, true);
    // The flag must be set before the call below: InitializeTasks() returns at once without it,
    // and its expiration check calls this function again, which then answers true instead of
    // starting a second initialisation.
    controller->_isEnabled = true;
    controller->InitializeTasks();
    return true;
}

int AchievementsController::CountRewards() {
    // HasInstance() is asked first, so a reward query made while there is no controller answers 0
    // without going through Instance().
    AchievementsController* controller = HasInstance() ? Instance() : nullptr;
    if (!controller) return 0;
    const auto claimable = [](const auto& task) { return task && task->IsComplete() && !task->IsCollect(); };
    return static_cast<int>(std::count_if(controller->_dailyTasks.begin(), controller->_dailyTasks.end(), claimable) +
                            std::count_if(controller->_achievementTasks.begin(), controller->_achievementTasks.end(),
                                          claimable));
}

bool AchievementsController::HasReward() { return CountRewards() > 0; }

// Hands out the live list, not a copy. A renewal or a data clear changes it under the caller, so
// code that may trigger either while looping should copy it first, as CompleteNextDailyTask()
// does.
const std::vector<DailyTaskItemPtr>& AchievementsController::GetDailyTasks() {
    AchievementsController* controller = Instance();
    return controller ? controller->_dailyTasks : NoDailyTasks;
}

const std::vector<AchievementTaskItemPtr>& AchievementsController::GetAchievementTasks() {
    AchievementsController* controller = Instance();
    return controller ? controller->_achievementTasks : NoAchievementTasks;
}

engine::DateTime AchievementsController::ExpirationDailyTasksDate() {
    AchievementsController* controller = Instance();
    return controller ? controller->_expirationDailyTasksDate : engine::DateTime::MinValue();
}

bool AchievementsController::CompletedAllDaily() {
    AchievementsController* controller = Instance();
    return controller && controller->_completedAllDaily;
}

void AchievementsController::ResetDailyTasks() {
    AchievementsController* controller = Instance();
    if (!controller) return;
    // The earliest date lies before any current time, so the check below finds the set expired and
    // draws a new one.
    controller->_expirationDailyTasksDate = engine::DateTime::MinValue();
    controller->CheckExpirationDailyTasks();
}

void AchievementsController::CompleteNextDailyTask() {
    // The copy keeps the tasks alive and the loop valid if handlers of the completion change the
    // controller's list.
    const std::vector<DailyTaskItemPtr> tasks = GetDailyTasks();
    for (const auto& task : tasks)
        if (task && !task->IsComplete()) {
            task->ForceComplete();
            return;
        }
}

void AchievementsController::ResetAchievementsTasks(bool createNew) {
    AchievementsController* controller = Instance();
    if (!controller) return;
    // With createNew, chains start again from the table with new tasks. Without it the list stays
    // empty, and since an empty list is never saved here, the stored record is left as it was.
    controller->_achievementTasks.clear();
    if (createNew) controller->CreateAchievementsTasks();
}

void AchievementsController::CompleteNextAchievementTask() {
    const std::vector<AchievementTaskItemPtr> tasks = GetAchievementTasks();
    for (const auto& task : tasks)
        if (task && !task->IsComplete()) {
            task->ForceComplete();
            return;
        }
}

void AchievementsController::PrintProgress() {
    for (const auto& task : GetDailyTasks())
        if (task) GameLog::Log("{0}: {1}/{2}", KindName(*task), task->CurrentCount(), task->Target());
}

EGameAction AchievementsController::GetTaskAction(EAchievementTaskItem item) {
    using K = EAchievementTaskItem;
    // Several kinds can share an action: the 2, 3 and 4 combo kinds all listen to Word_Combo, so
    // the action alone does not tell them apart. A new kind needs a case here, because
    // CreateTask() refuses a row whose action is None.
    switch (item) {
        case K::n_levels_no_mistake: return EGameAction::Level_End;
        case K::finish_n_levels: return EGameAction::Level_Rewarded;
        case K::finish_n_locations: return EGameAction::Location_Finish;
        case K::collect_n_words: return EGameAction::WordSolved;
        case K::fill_extra_word_chest: return EGameAction::WordFillExtra;
        case K::collect_n_extra_words: return EGameAction::WordExtra;
        case K::use_n_boosts: return EGameAction::Hint;
        case K::use_n_random_hint: return EGameAction::Hint_LetterNext;
        case K::use_n_airplane: return EGameAction::Hint_WordRandom;
        case K::use_n_target_hint: return EGameAction::Hint_LetterSelect;
        case K::spin_n_wheels: return EGameAction::RewardWheelSpin;
        case K::collect_n_2_combo:
        case K::collect_n_3_combo:
        case K::collect_n_4_combo: return EGameAction::Word_Combo;
        case K::collect_n_easy_combo: return EGameAction::EasyModeCombo;
        case K::collect_n_x2_combo: return EGameAction::X2CoinsCombo;
        case K::buy_coins:
        case K::buy_n_coins: return EGameAction::BuyCoins;
        case K::spend_n_coins: return EGameAction::SpendCoins;
        case K::complete_n_all_daily: return EGameAction::DailyTask_CompleteAll;
        case K::open_game_in_n_days: return EGameAction::OpenGameInNewDay;
        default: return EGameAction::None;
    }
}

EAchievementTaskType AchievementsController::GetTaskType(const AchievementTaskModel& row) {
    const EAchievementTaskItem kind = row.AchievementId();
    // Only these two kinds use the count classes. The kind buy_coins listens to the same BuyCoins
    // action as buy_n_coins but gets a default class.
    const bool counts = kind == EAchievementTaskItem::buy_n_coins || kind == EAchievementTaskItem::spend_n_coins;
    if (row.Type() == EAchievementType::achievement)
        return counts ? EAchievementTaskType::ACHIEVEMENT_COUNT : EAchievementTaskType::ACHIEVEMENT_DEFAULT;
    if (row.Type() == EAchievementType::daily)
        return counts ? EAchievementTaskType::DAILY_COUNT : EAchievementTaskType::DAILY_DEFAULT;
    // A row whose type text names no type ends here and is treated as a plain daily task.
    return EAchievementTaskType::DAILY_DEFAULT;
}

// ---- life cycle

void AchievementsController::Awake() {
    MonoBehaviourCreatedSingleton<AchievementsController>::Awake();
    // Only the accepted instance goes on, so a duplicate never subscribes and cannot count actions
    // a second time.
    if (!IsInstance()) return;
    SetDontDestroy();
    SubscribeBus();
}

void AchievementsController::OnDestroy() {
    if (IsInstance()) {
        // Saving comes after leaving the bus, so no further action can arrive through it between
        // the two saves. After OnClearData() both lists are empty and the saves write nothing.
        UnsubscribeBus();
        SaveDailyTasks();
        SaveAchievementsTasks();
    }
    MonoBehaviourCreatedSingleton<AchievementsController>::OnDestroy();
}

void AchievementsController::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveDailyTasks();
    SaveAchievementsTasks();
}

void AchievementsController::SubscribeBus() {
    // Both Awake() and InitializeTasks() subscribe. Removing first keeps a single subscription;
    // with two, each action would be counted twice.
    GameEventsManager::onHappenedGlobalAction.Remove(this, &AchievementsController::OnHappenedActionHandler);
    GameEventsManager::onHappenedGlobalAction.Add(this, &AchievementsController::OnHappenedActionHandler);
}

void AchievementsController::UnsubscribeBus() {
    GameEventsManager::onHappenedGlobalAction.Remove(this, &AchievementsController::OnHappenedActionHandler);
}

void AchievementsController::InitializeTasks() {
    if (!_isEnabled) return;
    // The saved set and its date must be in place before the expiration check, which would
    // otherwise see an empty list and replace the player's tasks. In the same way achievements are
    // loaded before the kinds still absent are created.
    LoadDailyTasks();
    CheckExpirationDailyTasks();
    LoadAchievementsTasks();
    CreateAchievementsTasks();
    SubscribeBus();
}

void AchievementsController::CheckExpirationDailyTasks() {
    if (!IsEnableAchievements()) return;
    // An empty list counts as expired whatever the date says, which covers the first run and a
    // save from which no task could be restored.
    if (_dailyTasks.empty() || engine::Clock::Now() > _expirationDailyTasksDate) {
        CreateNewDailyTasks();
        SaveDailyTasks();
    }
}

// ---- saving and loading

void AchievementsController::SaveDailyTasks() {
    // An empty list is not written, so a failed load or a cleared controller does not overwrite
    // the stored tasks.
    if (_dailyTasks.empty()) return;
    DailyTasksSaveModel::Save(_dailyTasks, _expirationDailyTasksDate, _completedAllDaily);
    // CountAction() compares this number before and after each task to learn whether a save
    // happened in between.
    ++_dailySaves;
    _dailyCountsChanged = false;
}

void AchievementsController::SaveAchievementsTasks() {
    if (_achievementTasks.empty()) return;
    AchievementTasksSaveModel::Save(_achievementTasks);
    ++_achievementSaves;
    _achievementCountsChanged = false;
}

// Passes the action to each task and tells whether some count still needs saving. `saves` is a
// reference to the controller's live counter, so it moves while CheckAction() runs. Say a task
// goes from 4 to 5 of 5 and its completion saves the list: the counter goes from 7 to 8 and the
// task is not reported. A step from 3 to 4 leaves the counter at 7 and returns true.
template <typename List>
bool AchievementsController::CountAction(const List& tasks, EGameAction action, const std::any& data,
                                         const int& saves) {
    bool changed = false;
    for (const auto& task : tasks) {
        if (!task) continue;
        const int count = task->CurrentCount();
        const int savesBefore = saves;
        task->CheckAction(action, data);
        // A save made meanwhile (a completion) already holds the new count.
        if (task->CurrentCount() != count && saves == savesBefore) changed = true;
    }
    return changed;
}

void AchievementsController::ScheduleCountsSave() {
    // Several actions in one frame share one pending coroutine and so one write per list.
    if (_countsSaveScheduled) return;
    _countsSaveScheduled = true;
    StartCoroutine(SaveCountsAtEndOfFrame(this));
}

engine::Routine AchievementsController::SaveCountsAtEndOfFrame(engine::Ref<AchievementsController> self) {
    co_await engine::WaitForEndOfFrame();
    // The controller may have been destroyed during the wait, for example by a data clear.
    if (!self) co_return;
    // Released before saving, so a count that changes from here on can schedule the next save.
    self->_countsSaveScheduled = false;
    if (self->_dailyCountsChanged) self->SaveDailyTasks();
    if (self->_achievementCountsChanged) self->SaveAchievementsTasks();
}

void AchievementsController::LoadDailyTasks() {
    const std::optional<DailyTasksSaveModel> model = DailyTasksSaveModel::Load();
    if (!model) return;
    _dailyTasks.clear();
    for (const auto& record : model->Tasks)
        if (auto task = RestoreTask<DailyTaskItem>(record)) _dailyTasks.push_back(std::move(task));
    // With nothing restored, the date and the completed flag keep their values, and the expiration
    // check then draws a new set. If only some records are restored, the shorter set stays until
    // it expires.
    if (_dailyTasks.empty()) return;
    _expirationDailyTasksDate = model->ExpirationDate;
    _completedAllDaily = model->CompletedAll;
}

void AchievementsController::LoadAchievementsTasks() {
    const std::optional<AchievementTasksSaveModel> model = AchievementTasksSaveModel::Load();
    if (!model) return;
    _achievementTasks.clear();
    for (const auto& record : model->Tasks)
        if (auto task = RestoreTask<AchievementTaskItem>(record)) _achievementTasks.push_back(std::move(task));
}

// ---- making tasks

void AchievementsController::CreateAchievementsTasks() {
    BalanceConfigs* balance = Balance();
    if (!balance) return;
    bool added = false;
    for (const auto& row : balance->GetTasks(EAchievementType::achievement, true)) {
        const EAchievementTaskItem kind = row->AchievementId();
        // Tasks are matched by kind and not by row, because a chain is one task that moves from
        // row to row. A chain already on its third step must not gain a second task for the first.
        // For a new kind, the first listed row that makes a task wins.
        const bool present = std::any_of(_achievementTasks.begin(), _achievementTasks.end(), [kind](const auto& task) {
            return task && task->Achievement() && task->Achievement()->AchievementId() == kind;
        });
        if (present) continue;
        if (auto task = CreateTaskOf<AchievementTaskItem>(row, nullptr)) {
            _achievementTasks.push_back(std::move(task));
            added = true;
        }
    }
    if (added) SaveAchievementsTasks();
}

void AchievementsController::CreateNewDailyTasks() {
    _dailyTasks = InitializeNewDailyTasks(DailyTasksCount);
    // The next calendar day at 04:00, counted from today's midnight. A set made on Monday at 15:00
    // lasts until Tuesday 04:00, and one made on Monday at 02:00 also lasts until Tuesday 04:00,
    // which is 26 hours.
    _expirationDailyTasksDate = engine::Clock::Now().Date().AddDays(1).AddHours(DailyRenewHour);
    _completedAllDaily = false;
}

std::vector<DailyTaskItemPtr> AchievementsController::InitializeNewDailyTasks(int count) {
    std::vector<DailyTaskItemPtr> tasks;
    BalanceConfigs* balance = Balance();
    if (!balance) return tasks;
    // Rows that make no task are skipped without a replacement, so the result can hold fewer than
    // `count` tasks.
    for (const auto& row : balance->GetRandomTasks(count, EAchievementType::daily, true))
        if (auto task = CreateTaskOf<DailyTaskItem>(row, nullptr)) tasks.push_back(std::move(task));
    return tasks;
}

ITaskItemPtr AchievementsController::CreateTask(const AchievementTaskModelPtr& row, RewardModelPtr reward) {
    if (!row) return nullptr;
    BalanceConfigs* balance = Balance();
    // A restored task passes in its saved reward and keeps it; a reward is picked here only when
    // none was given.
    if (!reward && balance) reward = balance->GetReward(*row, true);
    const EGameAction action = GetTaskAction(row->AchievementId());
    // A task needs an action to advance it, a reward to give and a target above 0. Callers must
    // expect null and drop the row.
    if (action == EGameAction::None || !reward || row->Count() <= 0) return nullptr;
    ITaskItemPtr task;
    switch (GetTaskType(*row)) {
        case EAchievementTaskType::DAILY_COUNT: task = std::make_shared<DailyCountTaskItem>(row, reward, action); break;
        case EAchievementTaskType::ACHIEVEMENT_DEFAULT:
            task = std::make_shared<AchievementTaskItem>(row, reward, action);
            break;
        case EAchievementTaskType::ACHIEVEMENT_COUNT:
            task = std::make_shared<AchievementCountTaskItem>(row, reward, action);
            break;
        default: task = std::make_shared<DailyTaskItem>(row, reward, action); break;
    }
    // The handlers are attached here, so each task the controller makes reports back to it,
    // restored ones included.
    task->onComplete.Add(this, &AchievementsController::OnTaskComplete);
    task->onClaim.Add(this, &AchievementsController::OnTaskCollect);
    return task;
}

template <typename T>
std::shared_ptr<T> AchievementsController::CreateTaskOf(const AchievementTaskModelPtr& row, RewardModelPtr reward) {
    // The cast gives null when the row's type belongs to the other list, so a saved daily record
    // whose row has become an achievement is dropped on loading.
    return std::dynamic_pointer_cast<T>(CreateTask(row, std::move(reward)));
}

template <typename T>
std::shared_ptr<T> AchievementsController::RestoreTask(const ITaskSaveModel<T>& record) {
    BalanceConfigs* balance = Balance();
    if (!balance) return nullptr;
    // A row that can't be found makes CreateTask() return null and the record is dropped. A reward
    // that can't be found is replaced by a newly picked one.
    AchievementTaskModelPtr row = balance->GetAchievement(record.AchievementUID, true, false);
    RewardModelPtr reward = balance->GetReward(record.RewardUID, true, false);
    std::shared_ptr<T> task = CreateTaskOf<T>(row, reward);
    if (!task) return nullptr;
    // The controller's handlers are already attached at this point. The true arguments ask for a
    // silent change, so that loading a finished task is not announced as a new completion or
    // claim.
    task->SetCount(record.Count, true);
    task->SetCollect(record.Collect, true);
    task->SetSessionComplete(record.SessionComplete);
    return task;
}

// ---- the game's actions

void AchievementsController::OnHappenedActionHandler(EGameAction action, const std::any& data) {
    // Handled before any counting, because it empties the lists and destroys the controller's
    // object.
    if (action == EGameAction::ClearData) {
        OnClearData();
        return;
    }
    // The renewal comes before the counting, so the level start that reveals an expired set
    // already counts for the new one.
    if (action == EGameAction::Level_Start) CheckExpirationDailyTasks();
    // Copies: a completion publishes actions that reach these lists again meanwhile.
    const std::vector<DailyTaskItemPtr> daily = _dailyTasks;
    if (CountAction(daily, action, data, _dailySaves)) _dailyCountsChanged = true;
    const std::vector<AchievementTaskItemPtr> achievements = _achievementTasks;
    if (CountAction(achievements, action, data, _achievementSaves)) _achievementCountsChanged = true;
    // A kill must not lose the counts: they are saved in the frame they changed in.
    if (_dailyCountsChanged || _achievementCountsChanged) ScheduleCountsSave();
}

void AchievementsController::OnClearData() {
    _completedAllDaily = false;
    _expirationDailyTasksDate = engine::DateTime::MinValue();
    // The lists must be emptied before Destroy(), since OnDestroy() saves whatever they still hold
    // and would write the old progress back. With the change flags cleared, a pending end-of-frame
    // save writes nothing either.
    _dailyTasks.clear();
    _achievementTasks.clear();
    _dailyCountsChanged = _achievementCountsChanged = false;
    _isEnabled = false;
    engine::Object::Destroy(GetGameObject());
}

void AchievementsController::CheckCompletedAllDaily() {
    if (_completedAllDaily || _dailyTasks.empty()) return;
    const bool all = std::all_of(_dailyTasks.begin(), _dailyTasks.end(),
                                 [](const auto& task) { return task && task->IsComplete(); });
    if (!all) return;
    // Set before publishing: the action comes back through the bus to this controller, and
    // complete_n_all_daily achievements advance on it. The flag keeps the bonus to one per daily
    // set.
    _completedAllDaily = true;
    GameEventsManager::LogActionHandler(EGameAction::DailyTask_CompleteAll);
    AnalyticsController::TrackDailyTaskCompleteAll(MaskAppMetrica);
}

void AchievementsController::OnTaskComplete(ITaskItem* task) {
    if (!task) return;
    if (task->IsDailyTask()) {
        GameEventsManager::LogActionHandler(EGameAction::DailyTask_Complete);
        // This runs before SaveDailyTasks() below, so the save also contains the flag for the
        // whole set being done.
        CheckCompletedAllDaily();
        AnalyticsController::TrackDailyTaskComplete(task->Achievement()->AchievementId(), task->CurrentCount(),
                                                    task->RewardUID(), Analytics::SocialEventProviders);
        SaveDailyTasks();
    } else if (task->IsAchievementTask()) {
        GameEventsManager::LogActionHandler(EGameAction::Achievement_Complete);
        AnalyticsController::TrackAchievementComplete(task->Achievement()->AchievementId(), task->CurrentCount(),
                                                      task->RewardUID(), ChainStep(*task), Analytics::SocialEventProviders);
        SaveAchievementsTasks();
    }
    GameLog::Log("AchievementsController -> OnTaskComplete -> AchievementId = {0}", KindName(*task));
    // The controller's own listeners come last, when the state has been updated and saved.
    onComplete.Invoke(task);
}

// Looks for the lowest target above the claimed one. With rows of 10, 25 and 50, claiming 10 gives
// 25 and claiming 50 gives none. Comparing counts rather than positions also skips rows with an
// equal target and works if the claimed row is no longer among the active ones.
AchievementTaskModelPtr AchievementsController::NextChainRow(const AchievementTaskModel& claimed) const {
    BalanceConfigs* balance = Balance();
    if (!balance) return nullptr;
    std::vector<AchievementTaskModelPtr> rows =
        balance->GetTasks(claimed.AchievementId(), EAchievementType::achievement, true);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Count() < b->Count(); });
    for (const auto& row : rows)
        if (row->Count() > claimed.Count()) return row;
    return nullptr;
}

void AchievementsController::OnTaskCollect(ITaskItem* task) {
    if (!task) return;
    // Stored first, so that the saves and the analytics below see the session of this claim.
    task->SetSessionComplete(SessionNumber());
    if (task->IsDailyTask()) {
        GameEventsManager::LogActionHandler(EGameAction::DailyTask_Claim);
        SaveDailyTasks();
        AnalyticsController::TrackDailyTaskClaim(*task, MaskAppMetrica);
    } else if (task->IsAchievementTask()) {
        GameEventsManager::LogActionHandler(EGameAction::Achievement_Claim);
        // Tracked before the task moves on, so the row and the chain step sent are those just
        // claimed.
        AnalyticsController::TrackAchievementClaim(*task, ChainStep(*task), Analytics::SocialEventProviders);
        if (AchievementTaskModelPtr next = NextChainRow(*task->Achievement())) {
            // The reward and the claimed flag go first, so that a completion raised at once by a
            // carried count already sees the new step as claimable with its own reward.
            BalanceConfigs* balance = Balance();
            RewardModelPtr reward = balance ? balance->GetReward(*next, true) : nullptr;
            task->SetReward(reward ? reward->UID() : std::string());
            task->SetCollect(false, false);
            // The count is not reset here: a task claimed at 12 of 10 goes on as 12 of 25.
            task->SetAchievement(next);
        } else {
            // The chain has no further row, so the task stays on its last one with its claimed
            // state unchanged.
            AnalyticsController::TrackAchievementCompleteFull(task->Achievement()->AchievementId(), EAnalyticsFlags::ALL);
        }
        // Saved after the move, so a restart resumes on the new row and does not offer the claimed
        // step again.
        SaveAchievementsTasks();
    }
    GameLog::Log("AchievementsController -> OnTaskCollect -> AchievementId = {0}", KindName(*task));
    onClaim.Invoke(task);
}

}  // namespace Vantor
