#pragma once
// The analytics settings of the project and the provider cores built from them.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/IProjectConfigs.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"

namespace Vantor::Analytics {

class AnalyticsConfigs : public IProjectConfigsT<AnalyticsConfigs> {
public:
    static constexpr const char* AssetPath = "Configs/AnalyticsConfigs";
    static constexpr const char* AppId = "com.vantor.pellow";

    struct Keys {
        std::string _yandexMetricaPrefabName;  // starts the second analytics SDK when set
        std::string _adjustInAppToken;         // not used
        std::string _appsflyer;                // the attribution SDK's developer key
    };

    const Keys& keys() const { return _androidKeys; }
    void SetKeys(Keys keys) { _androidKeys = std::move(keys); }

    // The cores in their order: second analytics, social network, mobile backend, ad mediation,
    // attribution.
    std::vector<std::shared_ptr<IAnalyticsManagerCoreBase>> GetAnalytics() const;

    // The packed asset, or the empty settings when it is missing or unreadable.
    static std::shared_ptr<AnalyticsConfigs> Load();

    friend void from_json(const nlohmann::json& j, AnalyticsConfigs& configs);

private:
    Keys _iosKeys;
    Keys _androidKeys;
};

}  // namespace Vantor::Analytics
