#pragma once
// Receives the game's links (on the desktop from the command line) and raises their query
// entries once the mobile backend is ready; links that come earlier wait for it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Vantor::Firebase {

class FirebaseDynamicLinksController {
public:
    using QueryCollection = std::map<std::string, std::string>;

    static inline bool EnableLogs = false;
    static inline engine::Event<const QueryCollection&> onReceiveDynamicLink;

    static bool IsInitialized() { return _isInitialized; }
    // Starts receiving when the backend is ready, else once it reports ready.
    static void Initialize();
    // A link, or only its query text ("type=BONUS&value=x").
    static void OnReceiveDynamicLink(const std::string& queryString);

    // Percent-decoded entries of the query part; none for a malformed escape. The first of
    // repeated names wins.
    static std::optional<QueryCollection> ParseQueryString(std::string_view queryString);

private:
    static void OnBackendInitialized(bool success);
    static void Start();
    static void Raise(const std::string& queryString);
    static void ResetStatics();

    static inline bool _isInitialized = false;
    static inline std::vector<std::string> _pending;
};

}  // namespace Vantor::Firebase
