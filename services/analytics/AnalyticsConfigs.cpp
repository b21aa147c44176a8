/*
 * Reads the analytics keys from a packed JSON asset and builds the provider cores from them. Load
 * starts with empty settings and lets from_json fill them through ReadKeys, so a key that is
 * absent stays an empty string. GetAnalytics then hands the keys to the cores that need one.
 */
#include "services/analytics/AnalyticsConfigs.h"

#include "devtools/DevUI.h"
#include "engine/platform/Resources.h"
#include "foundation/GameLog.h"
#include "services/analytics/AppodealAnalyticsManagerCore.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"
#include "services/analytics/FacebookAnalyticsManagerCore.h"
#include "services/analytics/FirebaseAnalyticsManagerCore.h"
#include "services/analytics/YandexAppMetricaAnalyticsManagerCore.h"

namespace Vantor::Analytics {

namespace {
// A section that is not an object gives empty keys. A key that is present but not a string makes
// value() throw, which Load catches.
AnalyticsConfigs::Keys ReadKeys(const nlohmann::json& j) {
    AnalyticsConfigs::Keys keys;
    if (!j.is_object()) return keys;
    keys._yandexMetricaPrefabName = j.value("yandexMetricaPrefabName", std::string());
    keys._adjustInAppToken = j.value("adjustInAppToken", std::string());
    keys._appsflyer = j.value("appsflyer", std::string());
    return keys;
}
}  // namespace

// A key set is assigned only after ReadKeys has returned, so a throw never leaves a section half
// filled.
void from_json(const nlohmann::json& j, AnalyticsConfigs& configs) {
    if (j.contains("iosKeys")) configs._iosKeys = ReadKeys(j.at("iosKeys"));
    if (j.contains("androidKeys")) configs._androidKeys = ReadKeys(j.at("androidKeys"));
}

std::shared_ptr<AnalyticsConfigs> AnalyticsConfigs::Load() {
    auto configs = std::make_shared<AnalyticsConfigs>();
    if (!engine::Resources::Exists(AssetPath)) return configs;
    try {
        if (const auto json = engine::Resources::LoadJson(AssetPath)) from_json(*json, *configs);
    } catch (const std::exception& e) {
        GameLog::LogError("AnalyticsConfigs -> Load -> {0}", e.what());
    }
    return configs;
}

// Each call builds new cores, and this has effects: the AppsFlyer core starts its SDK in its
// constructor.
std::vector<std::shared_ptr<IAnalyticsManagerCoreBase>> AnalyticsConfigs::GetAnalytics() const {
    return {
        std::make_shared<YandexAppMetricaAnalyticsManagerCore>(_androidKeys._yandexMetricaPrefabName),
        std::make_shared<FacebookAnalyticsManagerCore>(),
        std::make_shared<FirebaseAnalyticsManagerCore>(),
        std::make_shared<AppodealAnalyticsManagerCore>(),
        std::make_shared<AppsFlyerAnalyticsManagerCore>(_androidKeys._appsflyer, AppId, DevUI::IsActive()),
    };
}

}  // namespace Vantor::Analytics
