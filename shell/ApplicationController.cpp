#include "shell/ApplicationController.h"

#include <map>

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
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/AnalyticsController.h"
#include "services/CloudSaveManager.h"
#include "services/RemoteConfigController.h"

namespace Vantor {

Vantor::PlayerDataManager& ApplicationController::PlayerDataManager() {
    if (!_playerData) {
        EngineStatics::Register(&ResetForTests);
        _playerData = std::make_unique<Vantor::PlayerDataManager>();
    }
    return *_playerData;
}

bool ApplicationController::HasPlayerDataManager() { return _playerData != nullptr; }

void ApplicationController::InitializePlayerData() {
    EngineStatics::Register(&ResetForTests);
    _playerData = std::make_unique<Vantor::PlayerDataManager>();
    _playerData->Initialize();
}

namespace {
std::map<Words::ELocationType, std::unique_ptr<Words::LevelsManager>>& LevelManagers() {
    static std::map<Words::ELocationType, std::unique_ptr<Words::LevelsManager>> managers;
    return managers;
}
Words::LevelsManager* currentLevelsManager = nullptr;
std::unique_ptr<Words::ExtraWordsManager> extraWordsManager;

// The levels state starts afresh with each engine run.
void ResetLevelsState() {
    LevelManagers().clear();
    currentLevelsManager = nullptr;
    extraWordsManager.reset();
}

// A new extra-words service, initialised, in place of the one held.
void RenewExtraWordsManager() {
    EngineStatics::Register(&ResetLevelsState);
    extraWordsManager = std::make_unique<Words::ExtraWordsManager>();
    extraWordsManager->Initialize();
}
}  // namespace

Words::SimpleLevelsManager* ApplicationController::SimpleLevelsManager() {
    auto& slot = LevelManagers()[Words::ELocationType::Simple];
    if (!slot) {
        EngineStatics::Register(&ResetLevelsState);
        slot = std::make_unique<Words::SimpleLevelsManager>();
        // Until a level of another type is launched, the Simple manager is the one in play.
        if (!currentLevelsManager) currentLevelsManager = slot.get();
    }
    return static_cast<Words::SimpleLevelsManager*>(slot.get());
}

Words::LevelsManager* ApplicationController::GetLevelManager(Words::ELocationType type) {
    const auto it = LevelManagers().find(type);
    return it == LevelManagers().end() ? nullptr : it->second.get();
}

Words::LevelsManager* ApplicationController::CurrentLevelsManager() { return currentLevelsManager; }

void ApplicationController::SetCurrentLevelsManager(Words::LevelsManager* manager) { currentLevelsManager = manager; }

Words::ExtraWordsManager& ApplicationController::ExtraWordsManager() {
    if (!extraWordsManager) RenewExtraWordsManager();
    return *extraWordsManager;
}

void ApplicationController::OpenGameScreen(const Words::LevelItemPtr& level) {
    if (!level) return;
    const auto location = level->LevelLocation();
    Words::LevelsManager* manager =
        GetLevelManager(location ? location->LocationType() : Words::ELocationType::Simple);
    if (!manager) return;
    SetCurrentLevelsManager(manager);
    Words::LevelItemPtr playable = level;
    if (!playable->IsValid()) {
        manager->SetLevelAsCompleted(playable);
        auto next = manager->GetNextLevelItem(playable);
        if (!next && location) next = location->GetLastLevelItem();
        if (next) playable = next;
    }
    manager->SetCurrentLevel(playable);
    // The gameplay scene picks the level up from the cross-scene state when it starts.
    onLoadLevel.Invoke(playable);
}

Words::LevelItemPtr ApplicationController::CurrentLevel() {
    return currentLevelsManager ? currentLevelsManager->CurrentLevel : nullptr;
}

Words::LocationItemPtr ApplicationController::CurrentLocation() {
    return currentLevelsManager ? currentLevelsManager->CurrentLocation() : nullptr;
}

void ApplicationController::ClearData(bool full) {
    if (full) {
        PlayerPrefsManager::DeleteAll(true);
    } else {
        Vantor::PlayerDataManager::ClearData();
        RemoteConfigs::RemoteConfigController::SetCampaign("");
    }
    if (ClearDataPathHook) ClearDataPathHook();
    CloudSaves::CloudSaveManager::Instance().ClearGame();
    const bool enableByDefault = DebugProperties::IsEnableByDefault();
    DebugProperties::SetIsEnableByDefault(false);
    DebugProperties::SetIsEnableByDefault(enableByDefault);
    _playerData.reset();
    if (Words::LocationsConfigs* configs = Words::LocationsConfigs::Instance()) configs->Deinitialize();
    LevelManagers().clear();
    currentLevelsManager = nullptr;

    ApplicationController* controller = Instance();
    if (!controller) return;
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    onClearData.Invoke(full);
    engine::Object::Destroy(controller->GetGameObject());
}

void ApplicationController::RateUs(UI::EScreenId windowId) {
    GameLog::Log("ApplicationController -> RateUs -> windowId = {0}", UI::ToString(windowId));
    engine::Application::OpenURL(GameConstants::RateUrl());
    Analytics::AnalyticsController::TrackRateUsClick(windowId, Analytics::EAnalyticsFlags::ALL);
}

void ApplicationController::ResetForTests() {
    _playerData.reset();
    Vantor::PlayerDataManager::CompletedLevels = 0;
    onClearData.Clear();
    ClearDataPathHook = nullptr;
}

void ApplicationController::Awake() {
    MonoBehaviourSingleton<ApplicationController>::Awake();
    if (!IsInstance()) return;
    SetDontDestroy();
    Initialize();
}

void ApplicationController::OnDestroy() {
    _initialized = false;
    MonoBehaviourSingleton<ApplicationController>::OnDestroy();
}

void ApplicationController::Initialize() {
    LocalizationManager::Initialize();
    VibrationManager::SetIsEnable(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_vibration, false));
    GameStateController::Instance().Initialize();

    if (Words::LocationsConfigs* configs = Words::LocationsConfigs::Instance()) {
        Words::LocationsContainer* simple = configs->GetLocationContainer(Words::ELocationType::Simple);
        if (!simple || !simple->HasLocations()) configs->Initialize();
    }

    if (_initialized) return;
    Words::SimpleLevelsManager* simple = SimpleLevelsManager();
    SetCurrentLevelsManager(simple);
    simple->Initialize(false, nullptr);
    InitializePlayerData();
    RenewExtraWordsManager();
    _initialized = true;
}

}  // namespace Vantor
