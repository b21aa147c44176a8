#pragma once
// The read path of remote values, and the selected campaign. Fetching and applying received
// values is not built yet: every read answers the packed default.
#include <string>

#include "foundation/GameLog.h"
#include "services/ERemoteConfigKey.h"
#include "services/RemoteConfig.h"

namespace Vantor::RemoteConfigs {

class RemoteConfigController {
public:
    static inline bool EnableLogs = false;

    // No update from the service has been applied in this process yet.
    static bool IsRemoteLoaded() { return _isRemoteLoaded; }

    // The key's current text converted to T, or `defaultValue` when the store has no item.
    template <typename T>
    static T GetValue(ERemoteConfigKey key, const T& defaultValue) {
        if (!_isRemoteLoaded && EnableLogs) GameLog::Log("RemoteConfigController -> Get cached value: {0}", ToString(key));
        const RemoteConfig* config = RemoteConfig::Instance();
        if (!config) return defaultValue;
        return config->GetValue<T>(key, defaultValue);
    }

    // Starts the remote configuration. No remote service is connected on this build: the packed
    // defaults stay in force and nothing is fetched.
    static void Initialize();

    // The loaded event (FirebaseRemoteConfigLoaded) went out in this process.
    static bool IsLoadedEventSent() { return _isLoadedEventSent; }
    static void SetLoadedEventSent(bool value);
    // Send the loaded event once values load (they never do on this build).
    static void SetSendLoadedEventOnLoad(bool value);
    static bool SendLoadedEventOnLoad() { return _sendLoadedEventOnLoad; }
    // Seconds the last fetch took; 0 while nothing was fetched.
    static float LoadingTime() { return _loadingTime; }

    // Saves the campaign name (`ads_campaign`); an empty name selects none.
    static void SetCampaign(const std::string& name);

private:
    static void ResetStatics();

    static inline bool _isRemoteLoaded = false;
    static inline bool _isLoadedEventSent = false;
    static inline bool _sendLoadedEventOnLoad = false;
    static inline float _loadingTime = 0;
};

}  // namespace Vantor::RemoteConfigs
