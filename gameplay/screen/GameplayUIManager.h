#pragma once
#include <any>
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/ScreenSingleton.h"
#include "gameplay/wheel/TutorialFingerLettersController.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The full screen of the gameplay scene: starts the level on the hub once the curtain is gone,
// runs the start-of-level narratives, the first-level words tutorial and the idle alarm, counts
// the time spent on the level and, at its end, opens the failure popup or the finish screen.
class GameplayUIManager : public UI::ScreenSingleton<GameplayUIManager> {
public:
    static constexpr float FinishScreenDelay = 0.5f;
    static constexpr const char* TutorialLevelId = "1_1";

    // Saved seconds of the level plus the whole seconds of this visit not yet saved (only the
    // visit's seconds when a completed level is played again).
    int CurrentLevelSessionTime() const;
    // Saves the value and zeroes the running seconds.
    void SetCurrentLevelSessionTime(int seconds);

    virtual void Initialize(const LevelItemPtr& levelItem);
    void LevelEndHandler(const LevelItemPtr& levelItem, bool win);
    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    bool CheckAdviceScreen(const LevelItemPtr& level) { return ShowNarrativeAfterFade(level); }
    bool ShowNarrativeAfterFade(const LevelItemPtr& level);

    bool IsSleep() const { return isSleep; }
    bool LevelCompleted() const { return _levelCompleted; }
    bool HasSleepingAlarm() const { return _sleepingHandlerCoroutine.IsRunning(); }
    float RunningSessionTime() const { return _currentLevelSessionTime; }
    engine::GameObject* TutorPanel() const { return _tutorPanelGameObject.Get(); }
    void SetTutorial(engine::GameObject* panel, TutorialFingerLettersController* finger) {
        _tutorPanelGameObject = panel;
        _tutorialFingerController = finger;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

private:
    static engine::Routine StartSequence(engine::Ref<GameplayUIManager> self, LevelItemPtr level);
    static engine::Routine ShowWordsTutorial(engine::Ref<GameplayUIManager> self, LevelItemPtr level);
    static engine::Routine SleepingHandlerCoroutine(std::function<engine::DateTime()> getAlarmTime,
                                                    std::function<void()> callback);

    bool CheckNotificationsNarrative(const LevelItemPtr& level);
    bool CheckRateUsNarrative(const LevelItemPtr& level);
    bool CheckShopNoAdsNarrative(const LevelItemPtr& level);
    void FinishLevelStart(const LevelItemPtr& level);
    void GenerateFinishScreen(const LevelItemPtr& level, bool isComplete);
    void FoldSessionTime();
    void HideTutorial();

    void CheckSleepingHandler(EGameAction action);
    void StartSleepingHandlerCoroutine();
    void ResetSleepingHandlerAlarmTime();
    void StopSleepingHandlerCoroutine();
    void OnSleepingAlarm();
    static int SleepingDelay();

    engine::Ref<engine::GameObject> _tutorPanelGameObject;
    engine::Ref<TutorialFingerLettersController> _tutorialFingerController;
    bool _levelCompleted = false;
    bool _replay = false;  // the level was already completed when it started
    engine::Coroutine _sleepingHandlerCoroutine;
    engine::DateTime _sleepingHandlerAlarmTime;
    bool isSleep = false;
    float _currentLevelSessionTime = 0;
};

}  // namespace Vantor::Words
