/*
 * Takes links from the links SDK and passes their queries on as name-value pairs. Start subscribes
 * once the backend is ready, and a link then goes through the duplicate check to
 * OnReceiveDynamicLink, which either caches it or tracks and raises it. _isInitialized stays false
 * until the application controller is ready, so Start can run several times before it completes.
 * DeliverCachedLinks then empties the cache through the same handler.
 */
#include "services/FirebaseDynamicLinksController.h"

#include <algorithm>
#include <exception>

#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "sdk/links/GameLinkFormat.h"
#include "sdk/links/LinksService.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"
#include "shell/ApplicationController.h"
#include "shell/links/DynamicLinksController.h"

namespace Vantor::Firebase {

FirebaseDynamicLinksController::QueryCollection FirebaseDynamicLinksController::ParseQueryString(std::string_view text) {
    // With no "?" the whole text is taken as the query, so both a full link and a bare query work.
    if (const size_t mark = text.find('?'); mark != std::string_view::npos) text.remove_prefix(mark + 1);
    QueryCollection entries;
    while (true) {
        const size_t amp = text.find('&');
        const std::string_view part = text.substr(0, amp);
        const size_t eq = part.find('=');
        // Exactly one "=" makes a pair: "value=x" gives "value" and "x", while "value=x=y" and
        // "value" both give "value" with an empty text.
        const bool twoPieces = eq != std::string_view::npos && part.find('=', eq + 1) == std::string_view::npos;
        // Empty parts are added too: "a=1&" yields "a" with "1" and then an entry whose name and
        // value are empty.
        entries.Add(std::string(part.substr(0, eq)), twoPieces ? std::string(part.substr(eq + 1)) : std::string());
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return entries;
}

std::string FirebaseDynamicLinksController::RecordedUri(const std::string& uri) {
    using sdk::links::GameLinkFormat;
    const auto link = GameLinkFormat::Parse(uri);
    if (!link) return std::string(GameLinkFormat::Prefix);
    const std::string kind = ParseQueryString(link->query).Get(TypeKey).value_or("");
    EFirebaseDynamicLinksType type{};
    // Parsing accepts a number as well as a name, so Has then checks that the result is a declared
    // kind.
    const bool known = EnumTable(type).ParseNameOrNumber(kind, type) && EnumTable(type).Has(type);
    if (known && type != EFirebaseDynamicLinksType::DEV && type != EFirebaseDynamicLinksType::CLEAR_DATA) return uri;
    // Drops everything but the kind: a query "type=DEV&value=x" is recorded as the prefix followed
    // by "?type=DEV".
    return std::string(GameLinkFormat::Prefix) + "?" + TypeKey + "=" + kind;
}

void FirebaseDynamicLinksController::Initialize() {
    EngineStatics::Register(&ResetStatics);
    // The start-up runs this from the loading scene and again from the application controller,
    // the two points where the deep-link handler starts listening too.
    DynamicLinksController::Initialize();
    if (FirebaseController::Initialized()) {
        Start();
        return;
    }
    // Removing first keeps a single subscription when Initialize runs twice before the backend is
    // ready.
    FirebaseController::onInitialized.Remove(&OnBackendInitialized);
    FirebaseController::onInitialized.Add(&OnBackendInitialized);
}

void FirebaseDynamicLinksController::OnBackendInitialized(bool success) {
    if (success) Start();
}

void FirebaseDynamicLinksController::Start() {
    if (_isInitialized) return;
    const auto sdk = sdk::links::LinksService::Get();
    // Start may have subscribed on an earlier, incomplete run; without the removal each link would
    // arrive twice.
    sdk->onLinkReceived.Remove(&OnSdkLinkReceived);
    sdk->onLinkReceived.Add(&OnSdkLinkReceived);
    // _isInitialized is still false here, so any link raised by this call goes into the cache and
    // is handled below or on a later run.
    sdk->DeliverPending();
    // Until the levels are ready (the loading scene, the start-up's early steps) links keep
    // waiting: a link that opens a location needs them. The controller completes this then.
    if (!ApplicationController::IsReady()) return;
    // Must be set before DeliverCachedLinks, which calls Start again while the flag is false and
    // would recurse without end.
    _isInitialized = true;
    DeliverCachedLinks();
    using Analytics::AppsFlyerAnalyticsManagerCore;
    // These attribution links are only logged, in their recorded form, and then cleared; they are
    // not raised as queries.
    for (const std::string& uri : AppsFlyerAnalyticsManagerCore::GetReceivedAppOpenAttribution())
        GameLog::Log("FirebaseDynamicLinksController -> OnReceiveCustomLink -> uri = {0}", RecordedUri(uri));
    AppsFlyerAnalyticsManagerCore::ClearReceivedAppOpenAttribution();
}

void FirebaseDynamicLinksController::DeliverCachedLinks() {
    if (!_isInitialized) {
        if (FirebaseController::Initialized()) Start();
        return;
    }
    if (!ApplicationController::IsReady()) return;
    // The list is moved out before the loop because handling a link can append to _cachedLinks. If
    // the game stops being ready midway, the remaining links are cached again in their order.
    const std::vector<sdk::links::DynamicLink> cached = std::move(_cachedLinks);
    _cachedLinks.clear();
    for (const auto& link : cached) OnReceiveDynamicLink(link);
}

void FirebaseDynamicLinksController::OnSdkLinkReceived(const sdk::links::DynamicLink& link) {
    EngineStatics::Register(&ResetStatics);
    if (link.absoluteUri.empty()) return;
    // Duplicates are judged by the full link text, and the link is remembered before it is
    // handled, so a cached link counts as received too.
    if (std::find(_receivedLinks.begin(), _receivedLinks.end(), link.absoluteUri) != _receivedLinks.end()) return;
    _receivedLinks.push_back(link.absoluteUri);
    OnReceiveDynamicLink(link);
}

void FirebaseDynamicLinksController::OnReceiveDynamicLink(const sdk::links::DynamicLink& link) {
    if (EnableLogs)
        GameLog::Log("FirebaseDynamicLinksController -> OnDynamicLink: uri = {0}", RecordedUri(link.absoluteUri));
    if (link.absoluteUri.empty()) return;
    // Also while data clearing restarts the controller: the link waits for the new levels.
    if (!_isInitialized || !ApplicationController::IsReady()) {
        EngineStatics::Register(&ResetStatics);
        _cachedLinks.push_back(link);
        return;
    }
    Analytics::AnalyticsController::TrackOpenByDynamicLink(RecordedUri(link.absoluteUri),
                                                           Analytics::EAnalyticsFlags::AppMetrica);
    // A link without a query is still tracked but raises no event.
    if (link.HasQuery()) OnReceiveDynamicLink(link.query);
}

void FirebaseDynamicLinksController::OnReceiveDynamicLink(const std::string& queryString) {
    QueryCollection entries;
    try {
        // ParseQueryString would turn an empty text into one nameless entry; skipping it gives the
        // listeners an empty collection.
        if (!queryString.empty()) entries = ParseQueryString(queryString);
    } catch (const std::exception& e) {
        GameLog::LogError("FirebaseDynamicLinksController -> OnReceiveDynamicLink -> {0}", e.what());
        return;
    }
    if (!onReceiveDynamicLink.Empty()) onReceiveDynamicLink.Invoke(entries);
}

void FirebaseDynamicLinksController::OnReceiveLink(const std::string& text) {
    if (text.empty()) return;
    const size_t mark = text.find('?');
    // Goes straight to the handler, bypassing the duplicate check, so the same text can be handled
    // repeatedly.
    OnReceiveDynamicLink(sdk::links::DynamicLink{text, mark == std::string::npos ? "" : text.substr(mark + 1)});
}

void FirebaseDynamicLinksController::ResetStatics() {
    _isInitialized = false;
    _cachedLinks.clear();
    _receivedLinks.clear();
    onReceiveDynamicLink.Clear();
    // The SDK's event lives outside this class, so the handler has to be taken off explicitly.
    sdk::links::LinksService::Get()->onLinkReceived.Remove(&OnSdkLinkReceived);
}

}  // namespace Vantor::Firebase
