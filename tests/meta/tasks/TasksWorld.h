#pragma once
// The meta-game world with the task fixtures of tests/meta/tasks/data/Resources: two daily rows
// (collect_n_words 5, spend_n_coins 100, reward daily_50 of 50 coins), an achievement chain of
// collect_n_words 10/200/50 in table order, complete_n_all_daily 1 and a row whose reward pool
// has no active row. Remote achievements_min_level is 2_3.
#include <algorithm>
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/AchievementsController.h"
#include "meta/MetaWorld.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/AppDataManager.h"

namespace Vantor::Testing {

class TasksWorld : public MetaWorld {
public:
    TasksWorld() {
        actions = &Recorder<GameActionsRecorder>();
        analytics = &Recorder<AnalyticsRecorder>();
        AppDataManager::SetIsWeakDevice(false);
    }
    ~TasksWorld() { AppDataManager::SetIsWeakDevice(false); }

    // The features on through the saved flag, then initialised as at start-up.
    static void Enable() {
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::activate_achievements, true);
        AchievementsController::Initialize();
    }
    // The controller ends (saving) and a new process would start with a fresh one.
    static void Restart() {
        if (AchievementsController::HasInstance())
            engine::Object::DestroyImmediate(AchievementsController::Instance()->GetGameObject());
        AchievementsController::Initialize();
    }
    // Killed (nothing more is saved: only what was committed stays), then started again.
    void KillAndRestart() {
        const engine::PrefsMap committed = Prefs().Committed();
        if (AchievementsController::HasInstance())
            engine::Object::DestroyImmediate(AchievementsController::Instance()->GetGameObject());
        engine::PlayerPrefs::ReplaceAll(committed);
        AchievementsController::Initialize();
    }
    static void Publish(EGameAction action, const std::any& data = {}, int times = 1) {
        for (int i = 0; i < times; ++i) GameEventsManager::LogActionHandler(action, data);
    }
    static void CurrentLevel(int location, int level) {
        auto* manager = ApplicationController::SimpleLevelsManager();
        manager->Initialize(false, nullptr);
        manager->OpenLevels(location, level, true);
        manager->SetCurrentLevel(manager->GetLevelItem(location, level));
    }

    template <typename List>
    static typename List::value_type Find(const List& tasks, EAchievementTaskItem kind) {
        auto it = std::find_if(tasks.begin(), tasks.end(),
                               [kind](const auto& task) { return task->Achievement()->AchievementId() == kind; });
        return it == tasks.end() ? nullptr : *it;
    }
    static DailyTaskItemPtr Daily(EAchievementTaskItem kind) { return Find(AchievementsController::GetDailyTasks(), kind); }
    static AchievementTaskItemPtr Achievement(EAchievementTaskItem kind) {
        return Find(AchievementsController::GetAchievementTasks(), kind);
    }

    // A text parameter of an analytics call; "" when absent or not text.
    static std::string ParamText(const AnalyticsRecorder::Call& call, std::string_view name) {
        const AnyValue* value = AnalyticsRecorder::Param(call, name);
        const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
        return text ? *text : std::string();
    }

    GameActionsRecorder* actions = nullptr;
    AnalyticsRecorder* analytics = nullptr;
};

}  // namespace Vantor::Testing
