#pragma once
// The remote configuration of the mobile backend and the read path of every remote value. At
// start-up the values saved at the end of the last update are applied; once the backend is ready
// every key's default is registered, the values are fetched (4 h cache, none in developer mode),
// activated and applied to the value store, announced to listeners and saved again.
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/GameLog.h"
#include "services/ERemoteConfigKey.h"
#include "services/RemoteConfig.h"
#include "services/remote/RemoteConfigCampaigns.h"

namespace sdk::mobile {
class IFetchTask;
}

namespace Vantor::RemoteConfigs {

class RemoteConfigController {
public:
    // Gates the controller's debug lines and the store's write line.
    static inline bool EnableLogs = true;

    // Raised for every applied value (key, text).
    static inline engine::Event<ERemoteConfigKey, const std::string&> onSetParameter;

    // An update from the service was applied in this process.
    static bool IsRemoteLoaded() { return _isRemoteLoaded; }

    // The override of the active campaign, else the store's text converted to T, else `defaultValue`
    // when the store has no item for the key.
    template <typename T>
    static T GetValue(ERemoteConfigKey key, const T& defaultValue) {
        if (!_isRemoteLoaded && EnableLogs) DebugLog(fmt::format("Get cached value: {0}", ToString(key)));
        T value{};
        if (GetRemoteConfigCampaigns().TryGetValue<T>(key, value)) {
            GameLog::Log("RemoteConfigController -> GetValue from campaign = {0} -> {1} = {2}",
                         GetRemoteConfigCampaigns().CurrentCampaignId(), ToString(key), value);
            return value;
        }
        const RemoteConfig* config = GetRemoteConfig();
        if (!config) return defaultValue;
        return config->GetValue<T>(key, defaultValue);
    }

    // Applies the saved copy, then sets the service up now or once the backend is ready.
    static void Initialize();

    // Seconds from the service set-up to the end of the last update.
    static float LoadingTime();

    // The start-up check's two flags for the loaded event (FirebaseRemoteConfigLoaded).
    static bool NeedSendInitializedEvent() { return _needSendInitializedEvent; }
    static void SetNeedSendInitializedEvent(bool value);
    static bool SendedInitializedEvent() { return _sendedInitializedEvent; }
    static void SetSendedInitializedEvent(bool value);
    // The same flags under the names the start-up uses.
    static bool SendLoadedEventOnLoad() { return NeedSendInitializedEvent(); }
    static void SetSendLoadedEventOnLoad(bool value) { SetNeedSendInitializedEvent(value); }
    static bool IsLoadedEventSent() { return SendedInitializedEvent(); }
    static void SetLoadedEventSent(bool value) { SetSendedInitializedEvent(value); }

    // The value store, loaded from the packed asset on first use (none when the asset is absent).
    static RemoteConfig* GetRemoteConfig();
    // The campaign override sets, created empty on first use.
    static RemoteConfigCampaigns& GetRemoteConfigCampaigns();

    // Selects the campaign for a name (the empty name ends any override) and saves the name.
    static void SetCampaign(const std::string& name);

    // Applies one received value by key name; names that are no key are dropped.
    static void ApplyValue(const std::string& name, const std::string& text);

private:
    static void Use();
    static void ResetStatics();
    static void DebugLog(const std::string& message);
    static void DebugLogError(const std::string& message);

    static void LoadSavedRemoteConfig();
    static void OnInitialized(bool ready);
    static void SetupService();
    static void RegisterDefaults();
    static void Fetch();
    static engine::Routine WaitFetch(std::shared_ptr<sdk::mobile::IFetchTask> task);
    static void OnFetchComplete(const sdk::mobile::IFetchTask& task);
    static void UpdateValues();

    static inline bool _used = false;
    static inline bool _isRemoteLoaded = false;
    static inline bool _isCacheLoaded = false;
    static inline bool _isInitialized = false;
    static inline bool _needSendInitializedEvent = false;
    static inline bool _sendedInitializedEvent = false;
    static inline engine::DateTime _startLoadedTime;
    static inline engine::DateTime _finishLoadedTime;
    static inline std::unique_ptr<RemoteConfigCampaigns> _remoteConfigCampaigns;
};

}  // namespace Vantor::RemoteConfigs
