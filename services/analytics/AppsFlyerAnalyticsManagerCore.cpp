/*
 * Connects the game to the attribution SDK in both directions. Outgoing events pass through
 * TrackEvent, which runs the handler registered for the event's name, if there is one, before
 * sending the event. Incoming data reaches a receiver object whose events this core subscribes to:
 * conversion data becomes a campaign for AnalyticsController, and app-open links go to listeners
 * or into a list. The receiver, the link event and the list are static and stay until
 * ResetStatics, while the two subscriptions belong to one core.
 */
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/StringDictionaryExtensions.h"
#include "foundation/UnicodeText.h"
#include "sdk/analytics/AnalyticsSdkService.h"
#include "services/AnalyticsController.h"
#include "services/AnalyticsParamsNames.h"

namespace Vantor::Analytics {

namespace {
constexpr auto CampaignMask = GameEventProviders;
}  // namespace

const std::vector<int>& AppsFlyerAnalyticsManagerCore::Days() {
    static const std::vector<int> days = {0, 1, 2, 3, 4, 7, 10, 14, 30};
    return days;
}

// The receiver is created and subscribed before Start is given it, so a callback that arrives
// during Start is not missed.
AppsFlyerAnalyticsManagerCore::AppsFlyerAnalyticsManagerCore(const std::string& devKey, const std::string& appId,
                                                             bool debug)
    : _sdk(sdk::analytics::AnalyticsSdkService::GetAttribution()) {
    EngineStatics::Register(&ResetStatics);
    CreateCallbacksReceiver();
    _sdk->SetIsDebug(debug);
    _sdk->SetAppId(appId);
    _sdk->Start(devKey, AppsFlyerTrackerCallbacks::ObjectName, _appsFlyerTrackerCallbacks.Get());
    CreateHandlers();
}

// The receiver can outlive this core, and both listeners capture `this`, so they must be removed
// here. Once ResetStatics has dropped the receiver there is nothing to remove.
AppsFlyerAnalyticsManagerCore::~AppsFlyerAnalyticsManagerCore() {
    if (AppsFlyerTrackerCallbacks* receiver = _appsFlyerTrackerCallbacks.Get()) {
        receiver->onReceiveConversionData.Remove(_conversionToken);
        receiver->onReceiveAppOpenAttribution.Remove(_appOpenToken);
    }
}

void AppsFlyerAnalyticsManagerCore::CreateCallbacksReceiver() {
    // A later core reuses the receiver an earlier one made and only adds its own subscriptions.
    if (!_appsFlyerTrackerCallbacks) {
        engine::GameObject* object = engine::GameObject::Create(AppsFlyerTrackerCallbacks::ObjectName);
        engine::Object::DontDestroyOnLoad(object);
        _appsFlyerTrackerCallbacks = object->AddComponent<AppsFlyerTrackerCallbacks>();
    }
    AppsFlyerTrackerCallbacks* receiver = _appsFlyerTrackerCallbacks.Get();
    _conversionToken =
        receiver->onReceiveConversionData.Add([this](const std::string& data) { OnReceiveConversionData(data); });
    _appOpenToken =
        receiver->onReceiveAppOpenAttribution.Add([this](const std::string& uri) { OnReceiveAppOpenAttribution(uri); });
}

void AppsFlyerAnalyticsManagerCore::CreateHandlers() {
    _handlers["AppLaunchInDay"] = [this](const Texts& data) { AppLaunchInDayHandler(data); };
}

void AppsFlyerAnalyticsManagerCore::TrackEvent(const std::string& eventName) { TrackEvent(eventName, Texts{}); }

void AppsFlyerAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnyValueMap& info) {
    TrackEvent(eventName, StringDictionaryExtensions::ToStringString(info));
}

// The other overloads end here. A milestone sent by a handler comes back through this method too,
// but a name such as "AppLaunchInDay_7" has no handler, so the recursion stops there.
void AppsFlyerAnalyticsManagerCore::TrackEvent(const std::string& eventName, const Texts& info) {
    CheckHandlers(eventName, info);
    _sdk->SendEvent(eventName, info);
}

void AppsFlyerAnalyticsManagerCore::CheckHandlers(const std::string& eventName, const Texts& data) {
    const auto it = _handlers.find(eventName);
    if (it != _handlers.end()) it->second(data);
}

// Looks for the game day among the parameters: "7" sends "AppLaunchInDay_7", while "5" is not in
// Days() and sends nothing.
void AppsFlyerAnalyticsManagerCore::AppLaunchInDayHandler(const Texts& data) {
    for (const auto& [name, text] : data) {
        if (name != AnalyticsParamsNames::GameDay) continue;
        if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
        // Two digits cover the largest day, 30, and the limit keeps stoi from throwing on a number
        // too long for an int.
        if (text.size() > 2) return;
        const int day = std::stoi(text);
        if (std::find(Days().begin(), Days().end(), day) != Days().end()) TrackEvent("AppLaunchInDay_" + text);
        return;
    }
}

// Only a string "campaign" at the top level of a JSON object counts. Malformed JSON is logged and
// leaves the campaign empty, so no campaign is tracked.
void AppsFlyerAnalyticsManagerCore::OnReceiveConversionData(const std::string& conversionData) {
    if (conversionData.empty()) return;
    std::string campaign;
    try {
        const auto json = nlohmann::json::parse(conversionData);
        if (json.is_object() && json.contains("campaign") && json.at("campaign").is_string())
            campaign = UnicodeText::ToLower(json.at("campaign").get<std::string>());
    } catch (const std::exception& e) {
        GameLog::LogError("AppsFlyerAnalyticsManagerCore -> OnReceiveConversionData -> {0}", e.what());
    }
    if (!campaign.empty()) AnalyticsController::TrackCampaign(campaign, CampaignMask);
}

// A link is either raised or stored, not both. Adding a listener does not replay stored links, so
// it has to read the list and clear it itself.
void AppsFlyerAnalyticsManagerCore::OnReceiveAppOpenAttribution(const std::string& uri) {
    if (!onReceiveAppOpenAttribution.Empty())
        onReceiveAppOpenAttribution.Invoke(uri);
    else
        receivedAppOpenAttribution.push_back(uri);
}

std::string AppsFlyerAnalyticsManagerCore::GetId() { return sdk::analytics::AnalyticsSdkService::GetAttribution()->InstallationId(); }

// Dropping the receiver makes IsInitialized false and lets the next core create a new one.
void AppsFlyerAnalyticsManagerCore::ResetStatics() {
    receivedAppOpenAttribution.clear();
    onReceiveAppOpenAttribution.Clear();
    _appsFlyerTrackerCallbacks = nullptr;
}

}  // namespace Vantor::Analytics
