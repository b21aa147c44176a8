/*
 * Runs one level from the scene's start to the finish screen. Showing the screen picks the level,
 * and Initialize launches StartSequence, which waits for loading, brings the letters in and hands
 * over to FinishLevelStart. From there the words tutorial or the idle alarm runs, until the hub's
 * onLevelEnd reaches LevelEndHandler. Play time is split between saved whole seconds and a running
 * float, and _replay decides whether the saved part counts. Coroutines and delayed calls hold a
 * Ref to the screen and test it, because the screen may be gone when they resume.
 */
#include "gameplay/screen/GameplayUIManager.h"

#include <cmath>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/TutorialData.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/popups/PendingChests.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/LevelLocationRules.h"
#include "gameplay/screen/UITopBarManager.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/modes/SpecialFoodGameModeController.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"
#include "shell/CrossSceneController.h"
#include "shell/ScenesController.h"

namespace Vantor::Words {

namespace {

using Analytics::AnalyticsController;
using Analytics::EAnalyticsFlags;
using RemoteConfigs::RemoteConfigValues;

void Publish(EGameAction action, const std::any& data = {}) { GameEventsManager::LogActionHandler(action, data); }

// All three conditions must hold, so the tutorial level played again after completion starts as an
// ordinary level. The level must not be null.
bool IsTutorialLevel(const LevelItemPtr& level) {
    return LevelLocationRules::TypeOf(level) == ELocationType::Simple && !level->IsCompleted() &&
           LevelItemExtensions::CompareTo(level.get(), GameplayUIManager::TutorialLevelId) == 0;
}

}  // namespace

// ---- creation, show, hide, destroy

void GameplayUIManager::Awake() {
    // With no current level there is nothing to play, so the component is disabled and the menu is
    // loaded; the base Awake is not reached on this path.
    LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (!manager || !manager->CurrentLevel) {
        SetEnabled(false);
        ScenesController::LoadMenu(true);
        return;
    }
    UI::ScreenSingleton<GameplayUIManager>::Awake();
    // Switched off again in OnDestroy.
    engine::Input::SetMultiTouchEnabled(true);
}

void GameplayUIManager::Start() { Show(true, false); }

void GameplayUIManager::OnAfterShow() {
    UI::ScreenSingleton<GameplayUIManager>::OnAfterShow();
    // A scene opened without a cross-scene level plays the current level of the levels manager.
    LevelItemPtr level = CrossSceneController::LevelItem();
    // The manager is used unchecked here, relying on Awake having found both it and a current
    // level.
    if (!level) level = ApplicationController::CurrentLevelsManager()->CurrentLevel;
    Initialize(level);
}

void GameplayUIManager::OnAfterHide() {
    // Read before the base call, which may change the flag. A screen that was never shown skips
    // the clean-up and sends no GameDisable.
    const bool wasShown = _showEvent;
    UI::ScreenSingleton<GameplayUIManager>::OnAfterHide();
    if (!wasShown) return;
    UnsubscribeEvents();
    // Keeps the seconds of an unfinished first play for the next visit. A completed level has
    // already had its time reset, and a replay must not add to the saved time.
    if (!_levelCompleted && !_replay && _currentLevelSessionTime != 0) FoldSessionTime();
    Publish(EGameAction::GameDisable);
}

void GameplayUIManager::OnDestroy() {
    UI::ScreenSingleton<GameplayUIManager>::OnDestroy();
    Publish(EGameAction::GamePlayDisable);
    // The object may be destroyed without having been hidden first. Removing the handlers a second
    // time does no harm.
    UnsubscribeEvents();
    engine::Input::SetMultiTouchEnabled(false);
}

// ---- level time

int GameplayUIManager::CurrentLevelSessionTime() const {
    // Fractions are cut off, not rounded: 12.9 counts as 12. With 30 seconds saved, a first play
    // reports 42 and a replay reports 12.
    const int running = int(std::trunc(_currentLevelSessionTime));
    // The saved seconds belong to the level in play, never to a completed level played again.
    if (_replay) return running;
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::current_level_time, 0, true) + running;
}

void GameplayUIManager::SetCurrentLevelSessionTime(int seconds) {
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, seconds, true, true);
    // The running part is cleared along with the save; otherwise the same seconds would be counted
    // again on the next read.
    _currentLevelSessionTime = 0;
}

// With 30 saved and 12.9 running, 42 is saved and the running time returns to 0. Folding again at
// once changes nothing.
void GameplayUIManager::FoldSessionTime() { SetCurrentLevelSessionTime(CurrentLevelSessionTime()); }

void GameplayUIManager::Update() {
    // Time counts only in the Game state, and it stops once the level is won.
    if (!_levelCompleted && GameStateController::CurrentState() == EGameState::Game)
        _currentLevelSessionTime += engine::Time::DeltaTime();
}

// ---- level start

void GameplayUIManager::Initialize(const LevelItemPtr& levelItem) {
    Publish(EGameAction::GamePlayEnable);
    _levelCompleted = false;
    // Decided once, at the start. Winning marks the level as completed, so asking later would take
    // a first play for a replay. A null level is no replay.
    _replay = levelItem && levelItem->IsCompleted();
    if (auto* topBar = Screens::TopBar::UITopBarManager::Instance()) topBar->Show(levelItem, true, false, true);
    Words::ExtraWordsManager& extraWords = ApplicationController::ExtraWordsManager();
    extraWords.CheckCurrentExtraWords();
    extraWords.UpdateExtraWordsProgress(true);
    HideTutorial();
    SubscribeEvents();
    Publish(EGameAction::Level_Init, levelItem);
    CoroutineExecutor::LocalExecute(StartSequence(this, levelItem), GetGameObject());
    SetScreenState(UI::EScreenState::OPEN);
}

engine::Routine GameplayUIManager::StartSequence(engine::Ref<GameplayUIManager> self, LevelItemPtr level) {
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
    // The hub gets the level while loading may still be going on; Level_Start is held back until
    // the loading flag clears.
    GameplayLinks::initializeLevel(level);
    while (GameStateController::Instance().IsLoading.Value()) co_await engine::WaitForSeconds(0.5f);
    co_await engine::NextFrame();
    // The screen may have been destroyed during the waits. A null level gets as far as the hub,
    // but everything below reads it.
    if (!self || !level) co_return;

    Publish(EGameAction::Level_Start, level);
    // The result is ignored: a narrative does not hold up the letters' entry.
    self->ShowNarrativeAfterFade(level);
    if (!level->IsCompleted() && LevelLocationRules::InSimpleOrFreeGame(level))
        GameplayLinks::checkActivateLetterCell(level);

    // The callback shares ownership of the flag, so it can still write to it if this coroutine has
    // been dropped. The raw pointer below is valid because the coroutine itself keeps a share
    // while it waits.
    auto lettersIn = std::make_shared<bool>(false);
    GameplayLinks::animateLettersTable([lettersIn] { *lettersIn = true; });
    bool* arrived = lettersIn.get();
    co_await engine::WaitUntil([arrived] { return *arrived; });
    if (self) self->FinishLevelStart(level);
}

void GameplayUIManager::FinishLevelStart(const LevelItemPtr& level) {
    GameplayLinks::checkGameModeOnGameField(level);
    // Throws away the time that ran up during loading and the letters' entry, so play is timed
    // from here.
    _currentLevelSessionTime = 0;
    // The tutorial level returns early: this path starts neither the ads nor the idle alarm, and
    // it adds no game-event handler.
    if (IsTutorialLevel(level)) {
        CoroutineExecutor::LocalExecute(ShowWordsTutorial(this, level), GetGameObject());
        return;
    }
    GameplayLinks::initializeAds();
    // Removing before adding keeps a single subscription when a level is started again on the same
    // screen.
    GameEventsManager::onHappenedAction.Remove(this, &GameplayUIManager::OnGameEventHandler);
    GameEventsManager::onHappenedAction.Add(this, &GameplayUIManager::OnGameEventHandler);
    // Started directly, because Level_Init was published before the handler above was added.
    StartSleepingHandlerCoroutine();
}

// ---- start-of-level narratives

bool GameplayUIManager::ShowNarrativeAfterFade(const LevelItemPtr& level) {
    // The checks run in order of priority and stop at the first true, so a notification request
    // keeps the other two from being tried.
    return CheckNotificationsNarrative(level) || CheckRateUsNarrative(level) || CheckShopNoAdsNarrative(level);
}

bool GameplayUIManager::CheckNotificationsNarrative(const LevelItemPtr& level) {
    if (LevelLocationRules::TypeOf(level) != ELocationType::Simple || GameplayLinks::notificationsAllowed()) return false;
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::request_notification_permission)) return false;
    // An empty threshold turns the request off. Otherwise the level must be uncompleted and at or
    // beyond the threshold.
    const std::string threshold = RemoteConfigValues::notification_request_level();
    if (threshold.empty() || level->IsCompleted() || LevelItemExtensions::CompareTo(level.get(), threshold) < 0)
        return false;
    // Saved before the question is shown, so it is asked once, whatever the answer and even if the
    // game closes meanwhile.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::request_notification_permission, true, false, true);
    GameplayLinks::showNotificationRequest([](bool yes) {
        if (yes) GameplayLinks::allowNotifications();
    });
    return true;
}

bool GameplayUIManager::CheckRateUsNarrative(const LevelItemPtr& level) {
    (void)level;
    if (!GameplayLinks::rateUsCheckShow()) return false;
    GameplayLinks::showRateUs();
    return true;
}

bool GameplayUIManager::CheckShopNoAdsNarrative(const LevelItemPtr& level) {
    (void)level;
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::First_Shop_NoAds)) return false;
    // A player who already has no ads needs no offer, so the step is closed without a message.
    if (ApplicationController::PlayerDataManager().HasNoAds()) {
        TutorialData::FinishTutorialStep(ETutorialStep::First_Shop_NoAds);
        return false;
    }
    // No interstitial has been counted in this session yet. The step stays open, so a later level
    // start tries again.
    if (AnalyticsController::AdsInterNumberPerSession() <= 0) return false;
    GameplayLinks::showShopNoAdsMessage([](bool yes) {
        if (yes) GameplayLinks::showShop();
    });
    TutorialData::FinishTutorialStep(ETutorialStep::First_Shop_NoAds);
    // False is returned even when the message was shown. This is the last check in the chain, so
    // no other narrative follows because of it.
    return false;
}

// ---- words tutorial of the first level

void GameplayUIManager::HideTutorial() {
    // Either part may be unset, and each is tested separately.
    if (_tutorialFingerController) _tutorialFingerController->Hide(true, nullptr);
    if (_tutorPanelGameObject) _tutorPanelGameObject->SetActive(false);
}

engine::Routine GameplayUIManager::ShowWordsTutorial(engine::Ref<GameplayUIManager> self, LevelItemPtr level) {
    co_await engine::WaitForSeconds(1.0f);
    // The level may have been finished during the first second.
    if (!self || level->IsCompleted()) co_return;
    // Capturing self by reference is valid here because it is a coroutine parameter and lives as
    // long as the coroutine does.
    auto setPanel = [&self](bool active) {
        if (self && self->_tutorPanelGameObject) self->_tutorPanelGameObject->SetActive(active);
    };
    setPanel(true);
    auto hideFinger = [&self] {
        if (self && self->_tutorialFingerController) self->_tutorialFingerController->Hide(false, nullptr);
    };
    for (const std::u32string& word : level->Words) {
        // The hub and the wheel are looked up afresh for each word, since the pauses in between
        // can outlive them.
        SelectorLettersController* hub = SelectorLettersController::Instance();
        UISelectableLettersContainer* wheel = UISelectableLettersContainer::Instance();
        if (!self || !hub || !wheel || !self->_tutorialFingerController) {
            setPanel(false);
            co_return;
        }
        // The words are taken in list order. One that the player has already found gets no finger,
        // though the pause at the end of the round still applies. Otherwise the finger is shown
        // once and the word is polled four times a second.
        if (!GameplayLinks::isWordCompleted(word)) {
            self->_tutorialFingerController->Show(true, wheel->LettersForWord(word), 0, false, false, nullptr);
            while (!GameplayLinks::isWordCompleted(word)) co_await engine::WaitForSeconds(0.25f);
        }
        hideFinger();
        // The pointer from before the wait may be stale, so it is fetched again. When all is
        // completed, the tutorial ends here without the last pause.
        hub = SelectorLettersController::Instance();
        if (!hub || hub->IsAllCompleted()) {
            hideFinger();
            setPanel(false);
            co_return;
        }
        co_await engine::WaitForSeconds(4.0f);
    }
    setPanel(false);
}

// ---- game actions and the idle alarm

void GameplayUIManager::SubscribeEvents() {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    // With no hub there is nothing to listen to, and a win or a loss will not reach this screen.
    if (!hub) return;
    hub->onLevelEnd.Remove(this, &GameplayUIManager::LevelEndHandler);
    hub->onLevelEnd.Add(this, &GameplayUIManager::LevelEndHandler);
}

void GameplayUIManager::UnsubscribeEvents() {
    if (SelectorLettersController* hub = SelectorLettersController::Instance())
        hub->onLevelEnd.Remove(this, &GameplayUIManager::LevelEndHandler);
    GameEventsManager::onHappenedAction.Remove(this, &GameplayUIManager::OnGameEventHandler);
}

void GameplayUIManager::OnGameEventHandler(EGameAction action, const std::any& data) {
    (void)data;
    switch (action) {
        // Once the player acts, or the game is disabled, the guidance goes away. The same action
        // then goes on to the idle alarm, so a Word both hides the tutorial and postpones the
        // alarm.
        case EGameAction::GameDisable:
        case EGameAction::Word:
        case EGameAction::Shuffle_Start:
        case EGameAction::Hint:
            HideTutorial();
            break;
        default:
            break;
    }
    CheckSleepingHandler(action);
}

// Actions fall into three groups: Level_Init starts the alarm, signs of activity push it back, and
// Level_End stops it. Others leave it alone.
void GameplayUIManager::CheckSleepingHandler(EGameAction action) {
    switch (action) {
        case EGameAction::Level_Init:
            StartSleepingHandlerCoroutine();
            break;
        case EGameAction::Level_Start:
        case EGameAction::Popup_Enable:
        case EGameAction::Popup_Disable:
        case EGameAction::NarrativeEnable:
        case EGameAction::NarrativeDisable:
        case EGameAction::Word:
        case EGameAction::Shuffle_Start:
        case EGameAction::LetterSelected:
        case EGameAction::Hint:
        case EGameAction::Ads_Interstitial_Shown:
        case EGameAction::Ads_Reward_Shown:
        case EGameAction::Ads_Reward_Complete:
            ResetSleepingHandlerAlarmTime();
            break;
        case EGameAction::Level_End:
            StopSleepingHandlerCoroutine();
            break;
        default:
            break;
    }
}

int GameplayUIManager::SleepingDelay() { return RemoteConfigValues::hint_free_sleeping_delay(); }

void GameplayUIManager::StartSleepingHandlerCoroutine() {
    // Without a positive delay there is no idle alarm: it would fire and re-arm without end.
    const int delay = SleepingDelay();
    if (delay <= 0) return;
    _sleepingHandlerAlarmTime = engine::Clock::Now().AddSeconds(delay);
    // A running coroutine reads the alarm time again after each wait, so moving the time is enough
    // and a second coroutine would only raise a second alarm.
    if (_sleepingHandlerCoroutine.IsRunning()) return;
    // If the screen is gone, the alarm time reads as MinValue, which ends the wait, and the
    // callback then does nothing.
    engine::Ref<GameplayUIManager> self = this;
    _sleepingHandlerCoroutine = CoroutineExecutor::LocalExecute(
        SleepingHandlerCoroutine(
            [self] { return self ? self->_sleepingHandlerAlarmTime : engine::DateTime::MinValue(); },
            [self] {
                if (self) self->OnSleepingAlarm();
            }),
        GetGameObject());
}

engine::Routine GameplayUIManager::SleepingHandlerCoroutine(std::function<engine::DateTime()> getAlarmTime,
                                                            std::function<void()> callback) {
    if (getAlarmTime && getAlarmTime() > engine::Clock::Now()) {
        // Sleeps for the time left and then looks again, because the alarm may have moved
        // meanwhile. With a delay of 30 and activity at second 20, it wakes at 30, finds 20 left
        // and fires at 50.
        for (;;) {
            const double left = (getAlarmTime() - engine::Clock::Now()).TotalSeconds();
            if (left <= 0) break;
            co_await engine::WaitForSeconds(float(left));
        }
    }
    if (callback) callback();
}

void GameplayUIManager::OnSleepingAlarm() {
    // This runs inside the coroutine it refers to. The handle has to be cleared first, or the
    // restart below could find it still running and start nothing.
    _sleepingHandlerCoroutine = {};
    // The alarm re-arms for as long as the player is idle, but the sleep action is published only
    // on the change into sleep.
    if (!isSleep) {
        isSleep = true;
        Publish(EGameAction::Game_Sleep_Enable);
    }
    StartSleepingHandlerCoroutine();
}

void GameplayUIManager::ResetSleepingHandlerAlarmTime() {
    // Only moves the deadline; it does not start a coroutine. If the game was asleep, the activity
    // also wakes it.
    _sleepingHandlerAlarmTime = engine::Clock::Now().AddSeconds(SleepingDelay());
    if (isSleep) {
        isSleep = false;
        Publish(EGameAction::Game_Sleep_Disable);
    }
}

void GameplayUIManager::StopSleepingHandlerCoroutine() {
    CoroutineExecutor::Stop(_sleepingHandlerCoroutine);
    _sleepingHandlerCoroutine = {};
}

// ---- level end

void GameplayUIManager::LevelEndHandler(const LevelItemPtr& levelItem, bool win) {
    // After a win, further end events are ignored, so rewards and counters are applied once.
    if (_levelCompleted || !levelItem) return;
    // A loss leaves _levelCompleted false: the level is still in play, its time goes on and a
    // later win is accepted.
    if (!win) {
        std::string description;
        if (levelItem->TableStyle == ELevelType::SpecialFood)
            if (auto* food = SpecialFoodGameModeController::Instance()) description = food->GetFailedDescriptionText();
        GameplayLinks::showFailedPopup(description);
        return;
    }
    // Taken before the reset below, since the analytics call at the end needs the full time.
    const int levelTime = CurrentLevelSessionTime();
    // The level is done: the next one starts from zero seconds. A replay leaves the saved time alone.
    if (_replay)
        _currentLevelSessionTime = 0;
    else
        SetCurrentLevelSessionTime(0);
    Publish(EGameAction::Level_End, GameplayLinks::mistakesCount());
    _levelCompleted = true;
    // True on the first completion only. It must be read before SetLevelAsCompleted, after which
    // it would come out false.
    const bool isComplete = !levelItem->IsCompleted();
    // A replay neither raises the count of completed levels nor earns another chest.
    if (isComplete) {
        PlayerPrefsManager::IncInt(EPlayerPrefsKey::levels_completed_number, 1);
        PendingChests::AddLevelChest(levelItem);  // due from now on, offered again until claimed
    }
    ApplicationController::PlayerDataManager().ApplyRewardForLevel(levelItem, false, false);
    if (LevelsManager* manager = ApplicationController::CurrentLevelsManager()) manager->SetLevelAsCompleted(levelItem);
    // The finish screen comes after a delay, and the screen may be destroyed before then.
    engine::Ref<GameplayUIManager> self = this;
    CoroutineExecutor::Perform(
        [self, levelItem, isComplete] {
            if (self) self->GenerateFinishScreen(levelItem, isComplete);
        },
        FinishScreenDelay, GetGameObject());
    AnalyticsController::TrackLevelComplete(levelItem, levelTime, Analytics::GameEventProviders);
}

void GameplayUIManager::GenerateFinishScreen(const LevelItemPtr& level, bool isComplete) {
    LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    const bool freeGame = LevelLocationRules::TypeOf(level) == ELocationType::FreeGame;
    // Finishing the last level of a free location closes its levels again. This happens before the
    // player can continue, so the search for a next level sees the closed state.
    if (level->IsTheLastInLocation() && freeGame && manager) manager->CloseAllLevels();
    // The next level, or the menu when none follows (the last level of the game or of a free location).
    GameplayLinks::Action onContinue = [level] {
        // The manager is looked up when the player continues, and the lambda captures the level
        // but not this screen, so it does not depend on the screen still existing.
        LevelsManager* current = ApplicationController::CurrentLevelsManager();
        // For the last level of the game, no next level is asked for.
        LevelItemPtr next = current && !current->IsLevelTheLastInGame(level) ? current->GetNextLevelItem(level) : nullptr;
        if (next)
            ApplicationController::OpenGameScreen(next);
        else
            ScenesController::LoadMenu(true);
    };
    GameplayLinks::showFinishScreen(level, isComplete, onContinue);
}

}  // namespace Vantor::Words
