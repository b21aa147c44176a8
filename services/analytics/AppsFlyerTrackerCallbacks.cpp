/*
 * Receives the attribution SDK's callbacks, logs them and raises two of them as events. Conversion
 * data is passed on raw, which leaves the parsing to the listener, while an app-open callback is
 * parsed here and raised only as a checked link. Errors and generated links end in the log.
 */
#include "services/analytics/AppsFlyerTrackerCallbacks.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "foundation/GameLog.h"

namespace Vantor::Analytics {

void AppsFlyerTrackerCallbacks::Start() { GameLog::Log("AppsFlyerTrackerCallbacks on Start"); }

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
    GameLog::Log("AppsFlyerTrackerCallbacks:: got conversion data = {0}", conversionData);
    onReceiveConversionData.Invoke(conversionData);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
    GameLog::Log("AppsFlyerTrackerCallbacks:: got conversion data error = {0}", error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
    GameLog::Log("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution  = {0}", attributionData);
    std::string uri;
    try {
        const auto json = nlohmann::json::parse(attributionData);
        // A payload without "link" is not an error: the link stays empty and nothing is raised.
        if (json.is_object() && json.contains("link")) {
            // A "link" that is not a string throws here and is handled below like malformed JSON.
            uri = json.at("link").get<std::string>();
            if (!IsAbsoluteUri(uri)) {
                GameLog::LogError("AppsFlyerTrackerCallbacks -> onAppOpenAttribution -> not a URI: {0}", uri);
                uri.clear();
            }
        }
    } catch (const std::exception& e) {
        GameLog::LogError("AppsFlyerTrackerCallbacks -> onAppOpenAttribution -> {0}", e.what());
        uri.clear();
    }
    // Raised outside the try block, so an exception from a listener is not logged here as a
    // parsing error.
    if (!uri.empty()) onReceiveAppOpenAttribution.Invoke(uri);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    GameLog::Log("AppsFlyerTrackerCallbacks:: got onAppOpenAttributionFailure error = {0}", error);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(const std::string& link) {
    GameLog::Log("AppsFlyerTrackerCallbacks:: generated userInviteLink {0}", link);
}

void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    GameLog::Log("onOpenStoreLinkGenerated:: generated store link = {0}", link);
}

bool AppsFlyerTrackerCallbacks::IsAbsoluteUri(const std::string& text) {
    const auto colon = text.find(':');
    // Needs text on both sides of the first colon: ":open" has no scheme and "game:" has no rest,
    // so both fail.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    // The cast matters because isalpha is undefined for negative values, which bytes above 0x7F
    // become where char is signed.
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    for (const unsigned char c : text)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

}  // namespace Vantor::Analytics
