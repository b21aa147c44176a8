/*
 * Moves configuration texts from the player's saved preferences and from the backend into the
 * value store. Initialize applies the saved copy, then SetupService registers defaults and starts
 * a fetch; WaitFetch polls the task frame by frame, and OnFetchComplete hands over to
 * UpdateValues, which applies and saves what the service holds. Both sources pass through
 * ApplyValue, so listeners and campaigns are fed the same way. All state is static, and its flags
 * let the cached load and the set-up run once until ResetStatics.
 */
#include "services/RemoteConfigController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "devtools/DevUI.h"
#include "engine/core/Clock.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/EngineStatics.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/UnicodeText.h"
#include "sdk/mobile/MobileBackendService.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "shell/ApplicationController.h"

namespace Vantor::RemoteConfigs {

namespace {

constexpr double CacheExpirationSeconds = 4 * 60 * 60;

sdk::mobile::IRemoteConfigService& Service() { return sdk::mobile::MobileBackendService::Get()->RemoteConfig(); }

// "dd-MM-yy H:mm:ss +03:00": the local time with its offset from UTC.
std::string LocalTimeText() {
    const engine::DateTime local = engine::Clock::Now();
    // The two clocks are read one after the other, so rounding to whole minutes absorbs the small
    // gap. An offset of -210 minutes prints as "-03:30": the sign is taken from the signed value,
    // because -30 / 60 is 0 and would lose it.
    const long minutes = std::lround((local - engine::Clock::UtcNow()).TotalSeconds() / 60.0);
    const long offset = std::labs(minutes);
    return fmt::format("{} {}{:02}:{:02}", local.ToString("dd-MM-yy H:mm:ss"), minutes < 0 ? '-' : '+', offset / 60,
                       offset % 60);
}

}  // namespace

// Registers ResetStatics once per run and sets both times to the same instant, so LoadingTime is 0
// before the set-up.
void RemoteConfigController::Use() {
    if (_used) return;
    _used = true;
    EngineStatics::Register(&ResetStatics);
    _startLoadedTime = _finishLoadedTime = engine::Clock::UtcNow();
}

void RemoteConfigController::ResetStatics() {
    _used = false;
    _isRemoteLoaded = false;
    _isCacheLoaded = false;
    _isInitialized = false;
    _needSendInitializedEvent = false;
    _sendedInitializedEvent = false;
    _remoteConfigCampaigns.reset();
    onSetParameter.Clear();
    // Drops a subscription still waiting for the backend, so a late ready event cannot start the
    // set-up after the reset.
    Firebase::FirebaseController::onInitialized.Remove(&RemoteConfigController::OnInitialized);
    // The next engine run starts with a fresh backend.
    sdk::mobile::MobileBackendService::Set(nullptr);
}

void RemoteConfigController::DebugLog(const std::string& message) {
    if (EnableLogs) GameLog::Log("RemoteConfigController -> {0}", message);
}

void RemoteConfigController::DebugLogError(const std::string& message) {
    if (EnableLogs) GameLog::LogError("RemoteConfigController -> {0}", message);
}

RemoteConfig* RemoteConfigController::GetRemoteConfig() { return RemoteConfig::Instance(); }

RemoteConfigCampaigns& RemoteConfigController::GetRemoteConfigCampaigns() {
    if (!_remoteConfigCampaigns) {
        // Use comes first so that the reset which frees this object is registered before the
        // object exists.
        Use();
        _remoteConfigCampaigns = std::make_unique<RemoteConfigCampaigns>();
    }
    return *_remoteConfigCampaigns;
}

float RemoteConfigController::LoadingTime() {
    Use();
    // The difference measures a load only after UpdateValues has stamped the finish time;
    // SetupService moves the start alone.
    return static_cast<float>((_finishLoadedTime - _startLoadedTime).TotalSeconds());
}

void RemoteConfigController::SetNeedSendInitializedEvent(bool value) {
    Use();
    _needSendInitializedEvent = value;
}

void RemoteConfigController::SetSendedInitializedEvent(bool value) {
    Use();
    _sendedInitializedEvent = value;
}

void RemoteConfigController::SetCampaign(const std::string& name) { GetRemoteConfigCampaigns().SetCampaign(name); }

void RemoteConfigController::Initialize() {
    Use();
    LoadSavedRemoteConfig();
    if (Firebase::FirebaseController::Initialized()) {
        SetupService();
        return;
    }
    // Removing before adding keeps a single subscription when Initialize is called again before
    // the backend is ready.
    Firebase::FirebaseController::onInitialized.Remove(&RemoteConfigController::OnInitialized);
    Firebase::FirebaseController::onInitialized.Add(&RemoteConfigController::OnInitialized);
}

void RemoteConfigController::OnInitialized(bool ready) {
    // A false result leaves the subscription in place, so a later true can still run the set-up.
    if (ready) SetupService();
}

void RemoteConfigController::LoadSavedRemoteConfig() {
    if (_isCacheLoaded) return;
    // Set before the read, so an empty or unreadable saved copy is not tried again until the
    // statics are reset.
    _isCacheLoaded = true;
    DebugLog("LoadSaved");
    const std::string saved = PlayerPrefsManager::GetString(EPlayerPrefsKey::remote_configs);
    if (saved.empty()) return;
    try {
        const auto root = nlohmann::ordered_json::parse(saved);
        if (!root.is_object()) {
            GameLog::LogError("RemoteConfigController -> LoadSavedRemoteConfig -> DeserializeObject -> Path = '{0}'", "");
            return;
        }
        for (const auto& [name, value] : root.items()) {
            if (!value.is_string()) {
                GameLog::LogError("RemoteConfigController -> LoadSavedRemoteConfig -> DeserializeObject -> Path = '{0}'",
                                  name);
                // One entry that is not a text is skipped and the rest still apply, whereas a
                // parse error ends the whole load.
                continue;
            }
            ApplyValue(name, value.get<std::string>());
        }
    } catch (const std::exception& e) {
        GameLog::LogError("RemoteConfigController -> LoadSavedRemoteConfig -> {0}", e.what());
    }
}

void RemoteConfigController::SetupService() {
    if (_isInitialized) return;
    _isInitialized = true;
    _startLoadedTime = engine::Clock::UtcNow();
    DebugLogError("Initialize -> " + LocalTimeText());
    RegisterDefaults();
    Fetch();
    const std::string savedCampaign = PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign);
    // The fetch continues on a later frame at the earliest, so the saved campaign is chosen before
    // fetched values arrive. A campaign that is already active is kept.
    if (!savedCampaign.empty() && !GetRemoteConfigCampaigns().IsActive()) SetCampaign(savedCampaign);
}

void RemoteConfigController::RegisterDefaults() {
    const RemoteConfig* config = GetRemoteConfig();
    sdk::mobile::IRemoteConfigService::NamedTexts defaults;
    for (const auto& entry : EnumTable(ERemoteConfigKey{}).Entries()) {
        // The saved copy has already been applied to the store, so a saved value is registered
        // here in place of the packed one. A key with no item is registered with an empty text.
        const RemoteConfigItem* item = config ? config->Items().Find(entry.value) : nullptr;
        defaults.emplace_back(std::string(entry.name), item ? item->StringValue() : std::string());
    }
    Service().SetDefaults(defaults);
    DebugLog("Configured and ready!");
}

void RemoteConfigController::Fetch() {
    DebugLog("Fetching data...");
    const double expiration = DevUI::IsActive() ? 0.0 : CacheExpirationSeconds;
    CoroutineExecutor::GlobalExecute(WaitFetch(Service().Fetch(expiration)));
}

// The continuation runs on a later frame of the main thread, also for a fetch answered at once.
engine::Routine RemoteConfigController::WaitFetch(std::shared_ptr<sdk::mobile::IFetchTask> task) {
    // The routine holds its own shared pointer, which keeps the task alive across frames after
    // Fetch has returned.
    do {
        co_await engine::NextFrame();
    } while (!task->IsDone());
    OnFetchComplete(*task);
}

void RemoteConfigController::OnFetchComplete(const sdk::mobile::IFetchTask& task) {
    using sdk::mobile::TaskState;
    // The task's state is only logged; whether to activate is decided by the service's own fetch
    // status below.
    if (task.State() == TaskState::Canceled)
        DebugLog("Fetch canceled.");
    else if (task.State() == TaskState::Faulted)
        DebugLog("Fetch encountered an error.");
    else
        DebugLog("Fetch completed successfully!");

    const sdk::mobile::FetchInfo info = Service().Info();
    switch (info.lastFetchStatus) {
        case sdk::mobile::LastFetchStatus::Pending: DebugLog("Latest Fetch call still pending."); break;
        case sdk::mobile::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == sdk::mobile::FetchFailureReason::Throttled)
                DebugLog("Fetch throttled until " + info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == sdk::mobile::FetchFailureReason::Error)
                DebugLog("Fetch failed for unknown reason");
            break;
        case sdk::mobile::LastFetchStatus::Success:
            // Must precede UpdateValues, which reads the service's values and would otherwise miss
            // the ones just fetched.
            Service().Activate();
            DebugLog("Remote data loaded and ready; last fetch time = " + info.fetchTime.ToString());
            break;
    }
    // Runs after a failed or cancelled fetch too: the values the service holds at that point are
    // applied, saved and counted as remotely loaded.
    UpdateValues();
}

void RemoteConfigController::ApplyValue(const std::string& name, const std::string& text) {
    ERemoteConfigKey key{};
    if (!TryParse(name, key)) return;
    // The store is written before listeners are called, so a listener that reads the store finds
    // the new text. The campaign sets change only after the listeners, and a blank campaigns text
    // leaves the existing sets alone.
    if (RemoteConfig* config = GetRemoteConfig()) config->SetValue(key, text);
    onSetParameter.Invoke(key, text);
    if (key == ERemoteConfigKey::campaigns && !UnicodeText::Trim(text).empty())
        GetRemoteConfigCampaigns().SetValues(text);
}

void RemoteConfigController::UpdateValues() {
    DebugLogError("UpdateValues -> " + LocalTimeText());
    // Built afresh on each update, so a key the service no longer lists leaves the saved copy. The
    // ordered type keeps the service's order for the next start.
    nlohmann::ordered_json saved = nlohmann::ordered_json::object();
    sdk::mobile::IRemoteConfigService& service = Service();
    for (const std::string& name : service.Keys()) {
        const std::string text = service.GetValue(name);
        ApplyValue(name, text);
        // Names that ApplyValue drops are saved as well, so a build that knows such a key can
        // apply it from the saved copy.
        saved[name] = text;
    }
    _isRemoteLoaded = true;
    try {
        // With the replace handler, invalid UTF-8 in one value becomes a replacement character;
        // the default handler would throw and the whole copy would go unsaved.
        PlayerPrefsManager::SetString(EPlayerPrefsKey::remote_configs,
                                      saved.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                                      false, true);
    } catch (const std::exception& e) {
        GameLog::LogError("RemoteConfigController -> UpdateValues -> {0}", e.what());
    }
    // Stamped before the event below, which reports LoadingTime.
    _finishLoadedTime = engine::Clock::UtcNow();
    if (_needSendInitializedEvent && !_sendedInitializedEvent) {
        // Both flags change before the call, so a further update does not send the event again.
        _needSendInitializedEvent = false;
        _sendedInitializedEvent = true;
        Analytics::AnalyticsController::TrackFirebaseRemoteConfigLoaded(false, LoadingTime(),
                                                                        ApplicationController::IsFirstSession(),
                                                                        Analytics::EAnalyticsFlags::ALL);
    }
}

}  // namespace Vantor::RemoteConfigs
