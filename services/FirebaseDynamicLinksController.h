#pragma once
// Receives the links that open the game (on the desktop from the command line): handles each
// link once per process, keeps those that come before the game is ready and replays them in
// order when it is, reports every handled link to analytics and raises the link's query as
// name-value pairs for the deep-link handler.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/links/DynamicLink.h"
#include "services/mobile/NameValueCollection.h"

namespace Vantor::Firebase {

class FirebaseDynamicLinksController {
public:
    using QueryCollection = NameValueCollection;

    static constexpr const char* TypeKey = "type";
    static constexpr const char* ValueKey = "value";
    static constexpr const char* TextKey = "text";

    static inline bool EnableLogs = false;
    static inline engine::Event<const QueryCollection&> onReceiveDynamicLink;

    static bool IsInitialized() { return _isInitialized; }
    // Starts receiving once the mobile backend is ready (at once when it is); links are handled,
    // not only kept, once the application controller's levels are ready.
    static void Initialize();
    // The application controller calls this when its levels are ready: the links kept until then
    // are handled, in order.
    static void DeliverCachedLinks();
    // Handles one link of the platform.
    static void OnReceiveDynamicLink(const sdk::links::DynamicLink& link);
    // Parses a query text ("type=BONUS&value=x", a leading link and "?" allowed) and raises it.
    static void OnReceiveDynamicLink(const std::string& queryString);
    // A link given as text.
    static void OnReceiveLink(const std::string& text);

    // Splits on "&" and "="; names and values as they stand (no decoding). A part without "=" or
    // with more than one gives its name with an empty value.
    static QueryCollection ParseQueryString(std::string_view text);

    static const std::vector<sdk::links::DynamicLink>& CachedLinks() { return _cachedLinks; }

    // A link as analytics and logs may keep it: a link outside the game's link form keeps only the
    // form's start; a DEV or CLEAR_DATA link, or one of an unknown kind, keeps only its kind.
    static std::string RecordedUri(const std::string& uri);

private:
    static void OnBackendInitialized(bool success);
    static void Start();
    static void OnSdkLinkReceived(const sdk::links::DynamicLink& link);
    static void ResetStatics();

    static inline bool _isInitialized = false;
    static inline std::vector<sdk::links::DynamicLink> _cachedLinks;
    static inline std::vector<std::string> _receivedLinks;
};

}  // namespace Vantor::Firebase
