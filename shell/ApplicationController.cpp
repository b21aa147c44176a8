/*
 * Brings the game's services up in a fixed order, opens levels, and clears or reconciles saved
 * progress. Awake lets just the live singleton run Initialize, which starts the services, then the
 * levels and the player data, and sets _initialized near its end; IsReady reports that flag.
 * LoadGameScreen takes a requested level to the first playable one and hands it to the scene
 * loader. Cloud answers, pause and resume come in through callbacks, and those that need levels
 * check IsReady first. The player data lives in a static pointer, separate from the controller
 * object.
 */
#include "shell/ApplicationController.h"

#include <algorithm>
#include <map>

#include "engine/core/Clock.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "foundation/CoroutineExecutor.h"
#include "engine/platform/PlayerPrefs.h"

#include "devtools/DebugProperties.h"
#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameConstants.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelManagers.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/AnalyticsController.h"
#include "services/CloudSaveManager.h"
#include "devtools/DebugLogger.h"
#include "devtools/DevUI.h"
#include "meta/AchievementsController.h"
#include "meta/RewardsController.h"
#include "services/AdsBannerController.h"
#include "services/AdsConfigs.h"
#include "services/FacebookController.h"
#include "services/FirebaseController.h"
#include "services/FirebaseDynamicLinksController.h"
#include "services/FirebaseMessagingController.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfigController.h"
#include "store/InAppPurchasesManager.h"
#include "store/SubscriptionsManager.h"
#include "store/UISpecialOfferStarterKit.h"
#include "shell/AppDataManager.h"
#include "shell/ScenesController.h"
#include "shell/UISettingsScreen.h"
#include "shell/notifications/NotificationManager.h"
#include "store/subscriptions/SubscriptionScreensManager.h"

namespace Vantor {

Vantor::PlayerDataManager& ApplicationController::PlayerDataManager() {
    // Creates the manager on first use but does not call Initialize on it; InitializePlayerData
    // does that on a new object.
    if (!_playerData) {
        EngineStatics::Register(&ResetForTests);
        _playerData = std::make_unique<Vantor::PlayerDataManager>();
    }
    return *_playerData;
}

bool ApplicationController::HasPlayerDataManager() { return _playerData != nullptr; }

void ApplicationController::InitializePlayerData() {
    EngineStatics::Register(&ResetForTests);
    // Replaces an existing manager, so a reference taken from PlayerDataManager() earlier is
    // dangling after this.
    _playerData = std::make_unique<Vantor::PlayerDataManager>();
    _playerData->Initialize();
}

Words::SimpleLevelsManager* ApplicationController::SimpleLevelsManager() {
    return Words::LevelManagers::SimpleLevelsManager();
}

Words::LevelsManager* ApplicationController::GetLevelManager(Words::ELocationType type) {
    return Words::LevelManagers::GetLevelManager(type);
}

Words::LevelsManager* ApplicationController::CurrentLevelsManager() {
    return Words::LevelManagers::CurrentLevelsManager();
}

void ApplicationController::SetCurrentLevelsManager(Words::LevelsManager* manager) {
    Words::LevelManagers::SetCurrentLevelsManager(manager);
}

Words::ExtraWordsManager& ApplicationController::ExtraWordsManager() { return Words::LevelManagers::ExtraWordsManager(); }

void ApplicationController::OpenGameScreen(const Words::LevelItemPtr& level) {
    if (level) LoadGameScreen(level);
}

void ApplicationController::LoadGameScreen(const Words::LevelItemPtr& level) {
    if (!level) return;
    const auto startLocation = level->LevelLocation();
    // A level without a location is treated as one of the Simple type.
    Words::LevelsManager* manager =
        GetLevelManager(startLocation ? startLocation->LocationType() : Words::ELocationType::Simple);
    if (!manager) {
        GameLog::LogWarning("ApplicationController -> LoadGameScreen -> no levels manager for level '{0}'",
                            Words::LevelItemExtensions::LevelIndexString(*level));
        return;
    }
    // Set before the level is opened because CurrentLevel and CurrentLocation read from the
    // current manager.
    SetCurrentLevelsManager(manager);

    // A level without words or letters counts as completed; the launch goes on to the next one,
    // in a later location when needed, so that no empty level is ever opened.
    Words::LevelItemPtr playable = level;
    // Holds the start location plus the location of each skipped level, without duplicates, so
    // that each is saved once after the loop. The start location is saved even when no level is
    // skipped.
    std::vector<Words::LocationItemPtr> touched;
    if (startLocation) touched.push_back(startLocation);
    while (!playable->IsValid()) {
        // If levels 5 and 6 are empty and 7 is valid, 5 and 6 each get their reward and are marked
        // completed, then 7 is opened.
        PlayerDataManager().ApplyRewardForLevel(playable, false, false);
        manager->SetLevelAsCompleted(playable);  // completes its location too when it is the last
        if (const auto location = playable->LevelLocation();
            location && std::find(touched.begin(), touched.end(), location) == touched.end())
            touched.push_back(location);
        Words::LevelItemPtr next = manager->GetNextLevelItem(playable);
        // With no next level, `playable` stays on the invalid one, and the IsValid check after the
        // loop sends the player to the menu.
        if (!next) break;
        playable = next;
    }
    for (const auto& location : touched) location->SaveState();
    if (!playable->IsValid()) {
        GameLog::LogWarning("ApplicationController -> LoadGameScreen -> no playable level after '{0}'",
                            Words::LevelItemExtensions::LevelIndexString(*level));
        ScenesController::LoadMenu(true);
        return;
    }

    Ads::AdsBannerController::CheckShowAdsBanner(playable, true);
    ScenesController::LoadGame(playable, true);
    // Listeners get the level that was really opened, which can be later than the one requested.
    onLoadLevel.Invoke(playable);
}

Words::LevelItemPtr ApplicationController::CurrentLevel() {
    Words::LevelsManager* manager = CurrentLevelsManager();
    return manager ? manager->CurrentLevel : nullptr;
}

Words::LocationItemPtr ApplicationController::CurrentLocation() {
    Words::LevelsManager* manager = CurrentLevelsManager();
    return manager ? manager->CurrentLocation() : nullptr;
}

void ApplicationController::ClearData(bool full) {
    // A full clear wipes the player prefs as a whole; the other branch clears the player data and
    // sets an empty campaign name. The steps below run in both cases.
    if (full) {
        PlayerPrefsManager::DeleteAll(true);
    } else {
        Vantor::PlayerDataManager::ClearData();
        RemoteConfigs::RemoteConfigController::SetCampaign("");
    }
    if (ClearDataPathHook) ClearDataPathHook();
    CloudSaves::CloudSaveManager::Instance().ClearGame();
    if (Words::LocationsConfigs* configs = Words::LocationsConfigs::Instance()) configs->Deinitialize();
    // Writes the developer-mode marker file again when the switch was on.
    const bool enableByDefault = DebugProperties::IsEnableByDefault();
    DebugProperties::SetIsEnableByDefault(false);
    DebugProperties::SetIsEnableByDefault(enableByDefault);
    // The next call to PlayerDataManager() builds a new manager, so nothing read before the clear
    // survives in memory through this pointer.
    _playerData.reset();
    Words::LevelManagers::ClearLevelsManagers();

    ApplicationController* controller = Instance();
    // Without a live controller the data is cleared all the same, but no action is logged and
    // onClearData is not raised.
    if (!controller) return;
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    onClearData.Invoke(full);
    // Comes last, after the listeners have run. OnDestroy turns _initialized off, so IsReady no
    // longer answers true for this controller.
    engine::Object::Destroy(controller->GetGameObject());
}

void ApplicationController::RateUs(UI::EScreenId windowId) {
    GameLog::Log("ApplicationController -> RateUs -> windowId = {0}", UI::ToString(windowId));
    engine::Application::OpenURL(GameConstants::RateUrl());
    Analytics::AnalyticsController::TrackRateUsClick(windowId, Analytics::EAnalyticsFlags::ALL);
}

namespace {
// The toast once the menu shows, within a few seconds.
engine::Routine ShowProgressNotSaved(std::string text) {
    // Tries once a frame, for about 10 seconds at 60 frames a second, until no scene is loading
    // and the toast exists. The text is taken by value because the routine goes on after its
    // caller has returned.
    for (int frame = 0; frame < 600; ++frame) {
        if (!ScenesController::IsLoading())
            if (auto* toast = UI::UIMessageMiniScreen::Instance()) {
                toast->Show(text);
                co_return;
            }
        co_await engine::NextFrame();
    }
    GameLog::LogWarning("ApplicationController -> progress cannot be saved and no toast could tell it");
}
}  // namespace

void ApplicationController::NotifyIfProgressCannotBeSaved() {
    if (engine::PlayerPrefs::IsWritable() || _toldProgressNotSaved) return;
    // Set before the toast is shown, so a second Initialize in the same run does not tell the
    // player again, even if the toast never appeared.
    _toldProgressNotSaved = true;
    GameLog::LogWarning("ApplicationController -> the saved data cannot be written: this run's progress is not kept");
    CoroutineExecutor::GlobalExecute(ShowProgressNotSaved(LocalizationManager::GetLocalization("Message_SaveUnavailable")));
}

void ApplicationController::ResetForTests() {
    _toldProgressNotSaved = false;
    _playerData.reset();
    _isFirstSession = false;
    // A static of the player data class, so destroying the manager above does not reset it.
    Vantor::PlayerDataManager::CompletedLevels = 0;
    onClearData.Clear();
    onLoadLevel.Clear();
    ClearDataPathHook = nullptr;
}

void ApplicationController::Awake() {
    MonoBehaviourSingleton<ApplicationController>::Awake();
    // A second copy of the controller stops here, before it could start the services again.
    if (!IsInstance()) return;
    SetDontDestroy();
    Initialize();
}

void ApplicationController::OnDisable() { SaveLastSessionTime(); }

void ApplicationController::OnDestroy() {
    // Only the live controller: a copy removing itself leaves the live one's subscriptions.
    if (HasInstance() && Instance() == this) {
        Store::InAppPurchasesManager::onPurchaseSucceed.Remove(&OnPurchaseSucceed);
        SaveLastSessionTime();
    }
    MonoBehaviourSingleton<ApplicationController>::OnDestroy();
    _initialized = false;
}

void ApplicationController::OnApplicationPause(bool paused) {
    if (paused)
        SaveLastSessionTime();
    else
        LogOpenGame();
}

void ApplicationController::InitializeFirebase() {
    Firebase::FirebaseDynamicLinksController::Initialize();
    // Messaging starts only when notifications are already allowed; the other services here do not
    // depend on that permission.
    if (NotificationManager* notifications = NotificationManager::Instance(); notifications && notifications->IsAllowed())
        Firebase::FirebaseMessagingController::Initialize();
    RemoteConfigs::RemoteConfigController::Initialize();
    if (Firebase::FirebaseController* backend = Firebase::FirebaseController::Instance()) backend->Initialize();
}

void ApplicationController::InitializeDebug() {
    DebugLogger::Initialize(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level, 0),
                            PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_stack_level, 1));
    DevUI::Initialize();
}

void ApplicationController::OnPurchaseSucceed(const Store::IShopItem& shopItem, UI::EScreenId screenId) {
    Analytics::AnalyticsController::TrackPayment(&shopItem, screenId, Analytics::EAnalyticsFlags::ALL);
}

void ApplicationController::InitializeAds() {
    if (_adsConfigs) _adsConfigs->Initialize();
}

void ApplicationController::Initialize() {
    EngineStatics::Register(&ResetForTests);
    LocalizationManager::Initialize();
    VibrationManager::SetIsEnable(Screens::UISettingsScreen::Vibration());
    GameStateController::Instance().Initialize();
    InitializeFirebase();
    InitializeDebug();
    // Must run before CheckRemoteConfig, which reports _isFirstSession along with the loading
    // time.
    CheckUpdateBuild();
    // Purchase listeners before the store starts: it may hand over a purchase of an earlier run.
    Store::UISpecialOfferStarterKit::Listen();
    Store::InAppPurchasesManager::Initialize();
    // Removing first keeps one subscription when Initialize runs again; two would track each
    // payment twice.
    Store::InAppPurchasesManager::onPurchaseSucceed.Remove(&OnPurchaseSucceed);
    Store::InAppPurchasesManager::onPurchaseSucceed.Add(&OnPurchaseSucceed);
    RewardsController::Initialize();
    if (NotificationManager* notifications = NotificationManager::Instance()) notifications->InitializeIfAllowed();
    // The answer may be there by the time InitializeLevels runs or may come later.
    // InitializeLevels handles the first case and OnCloudAnswer the second.
    CloudSaves::CloudSaveManager::Instance().LoadGame();

    if (Words::LocationsConfigs* configs = Words::LocationsConfigs::Instance()) {
        Words::LocationsContainer* simple = configs->GetLocationContainer(Words::ELocationType::Simple);
        // Configs that already hold Simple locations are kept; a missing or empty container has
        // them initialized.
        if (!simple || !simple->HasLocations()) configs->Initialize();
    }
    // The online backend starts once the social network has started, whatever its answer.
    Facebook::FacebookController::Initialize([](bool) {
        if (PlayFab::PlayFabController* backend = PlayFab::PlayFabController::Instance()) backend->Initialize(false);
    });

    // The steps in this block run once for an initialized controller. The levels come first and
    // the flag is set after the last manager is up, so code that asks IsReady during these steps
    // gets false.
    if (!_initialized) {
        InitializeLevels();
        InitializePlayerData();
        Words::LevelManagers::RenewExtraWordsManager();
        AchievementsController::Initialize();
        CheckRemoteConfig();
        if (auto* subscriptions = SubscriptionScreensManager::Instance()) subscriptions->Initialize();
        _initialized = true;
        // Links given at start waited for the levels.
        Firebase::FirebaseDynamicLinksController::DeliverCachedLinks();
    }
    NotifyIfProgressCannotBeSaved();
    // Comes after the flag is set, because LogOpenGame checks the daily rewards only when IsReady
    // answers true.
    LogOpenGame();
}

void ApplicationController::InitializeLevels() {
    Words::SimpleLevelsManager* simple = SimpleLevelsManager();
    SetCurrentLevelsManager(simple);
    // The levels must be loaded before the cloud comparison, which looks up the first available
    // level and the cloud's level in this manager.
    simple->Initialize(false, nullptr);
    ReconcileCloudLevel(*simple);
    // Removed before being added, so that initializing the levels again leaves a single
    // subscription.
    CloudSaves::CloudSaveManager::onAnswer.Remove(&OnCloudAnswer);
    CloudSaves::CloudSaveManager::onAnswer.Add(&OnCloudAnswer);
}

bool ApplicationController::IsReady() {
    const ApplicationController* controller = Instance();
    return controller && controller->_initialized;
}

void ApplicationController::OnCloudAnswer() {
    // An answer that arrives during start-up is ignored here; the levels may not be loaded yet.
    if (IsReady()) ReconcileCloudLevel(*SimpleLevelsManager());
}

void ApplicationController::ReconcileCloudLevel(Words::LevelsManager& manager) {
    auto& cloud = CloudSaves::CloudSaveManager::Instance();
    // Only a real answer counts: a failed or unreadable load must not overwrite the cloud record.
    if (!cloud.HasAnswer()) return;
    const int cloudUid = cloud.GetSavedLevelUID();
    const Words::LevelItemPtr local = manager.GetFirstAvailableLevelItem();
    if (!local) return;
    // The higher level UID counts as the further progress. With local 12 and cloud 20, the levels
    // are opened up to the cloud's one; with local 20 and cloud 12, the local level is saved to
    // the cloud; equal UIDs change nothing.
    if (local->LevelUID < cloudUid) {
        const Words::LevelItemPtr cloudLevel = manager.GetLevelItem(cloudUid);
        // A cloud level this build's list does not contain leaves both sides as they are, so the
        // higher cloud record is not overwritten.
        if (!cloudLevel) return;
        manager.OpenLevels(cloudLevel->LocationIndex, cloudLevel->LevelIndex, true);
        // Initializes the manager again after the opened levels have changed its progress.
        manager.Initialize(false, nullptr);
    } else if (cloudUid < local->LevelUID) {
        cloud.SaveGame(*local);
    }
}

void ApplicationController::CheckRemoteConfig() {
    using RemoteConfigs::RemoteConfigController;
    // Three cases: not loaded yet, so the event is left to be sent on load; loaded but not
    // reported, so it is marked and tracked now; already reported, so nothing happens. The mark
    // keeps a later start of the controller from reporting the same load twice.
    if (!RemoteConfigController::IsRemoteLoaded()) {
        RemoteConfigController::SetSendLoadedEventOnLoad(true);
    } else if (!RemoteConfigController::IsLoadedEventSent()) {
        RemoteConfigController::SetLoadedEventSent(true);
        Analytics::AnalyticsController::TrackFirebaseRemoteConfigLoaded(true, RemoteConfigController::LoadingTime(),
                                                                        _isFirstSession, Analytics::EAnalyticsFlags::ALL);
    }
}

void ApplicationController::CheckUpdateBuild() {
    _isFirstSession = AppDataManager::UpdateBuildVersion();
    // Later sessions stop here, so the install time and the first launch are reported to analytics
    // in the first session alone.
    if (!_isFirstSession) return;
    Analytics::AnalyticsAdditionallyData::SetInstallTime(engine::Clock::UtcNow());
    Analytics::AnalyticsController::TrackFirstAppLaunch(Analytics::EAnalyticsFlags::ALL);
}

void ApplicationController::LogOpenGame() {
    // At every start and resume: a new day brings the subscription plans' daily rewards.
    if (IsReady()) SubscriptionsManager::CheckDailyRewards();
    GameEventsManager::LogActionHandler(EGameAction::App_Open);
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime lastTime = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_open_game_time);
    // Two separate records are kept. This one moves forward only: if the last open was on day 10
    // and the clock now says day 9, nothing is logged or stored.
    if (lastTime.Date() < now.Date()) {
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_open_game_time, now);
        GameEventsManager::LogActionHandler(EGameAction::OpenGameInNewDay);
    }
    const engine::DateTime lastDate = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_open_game_date);
    // This one reacts to a change in either direction: going from day 10 back to day 9 logs it and
    // stores day 9, and returning to day 10 logs it again. Several opens on one day count once.
    if (lastDate.Date() != now.Date()) {
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_open_game_date, now);
        GameEventsManager::LogActionHandler(EGameAction::OpenGameInDiffDay);
        Analytics::AnalyticsController::TrackAppLaunchInDay(Analytics::EAnalyticsFlags::ALL);
    }
}

void ApplicationController::SaveLastSessionTime() {
    // Pausing, disabling and destroying the controller each overwrite this value, so the latest of
    // them stands. It is kept in UTC, which a change of time zone does not shift.
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_session_time, engine::Clock::UtcNow());
}

}  // namespace Vantor
