/*
 * Sends events and purchases to the mobile backend's analytics once FirebaseController is
 * initialised. Each tracking method first gives Ready a copy of its own call: before
 * initialisation Ready queues it and the method stops, afterwards Ready empties the queue and the
 * method logs directly. The queue is therefore run by the ready event or by the first call after
 * initialisation, whichever comes first. Event parameters pass through Convert on the way out.
 */
#include "services/analytics/FirebaseAnalyticsManagerCore.h"

#include <type_traits>

#include "foundation/GameLog.h"
#include "sdk/mobile/MobileBackendService.h"
#include "services/FirebaseController.h"

namespace Vantor::Analytics {

namespace {
sdk::mobile::IMobileAnalytics& Backend() { return sdk::mobile::MobileBackendService::Get()->Analytics(); }
}  // namespace

FirebaseAnalyticsManagerCore::FirebaseAnalyticsManagerCore() {
    _token = Firebase::FirebaseController::onInitialized.Add([this](bool ready) {
        // When initialisation reports false, the calls stay in the queue.
        if (ready) _events.RunAll();
    });
}

FirebaseAnalyticsManagerCore::~FirebaseAnalyticsManagerCore() { Firebase::FirebaseController::onInitialized.Remove(_token); }

// Held calls enter Ready again while RunAll is running them. That ends at once, because RunAll has
// already swapped the queue out and the inner run finds it empty. With A and B held and C
// arriving, the backend gets A, B, C.
bool FirebaseAnalyticsManagerCore::Ready(std::function<void()> call) {
    if (Firebase::FirebaseController::Initialized()) {
        // Calls held before the ready event reached this core go first, in order.
        _events.RunAll();
        return true;
    }
    _events.Hold(std::move(call));
    return false;
}

void FirebaseAnalyticsManagerCore::TrackEvent(const std::string& eventName) {
    if (!Ready([this, eventName] { TrackEvent(eventName); })) return;
    Backend().LogEvent(eventName, {});
}

void FirebaseAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnyValueMap& info) {
    if (!Ready([this, eventName, info] { TrackEvent(eventName, info); })) return;
    Backend().LogEvent(eventName, Convert(eventName, info));
}

void FirebaseAnalyticsManagerCore::TrackPayment(const std::string& transactionId, const std::string& productId,
                                                float amount, const std::string& currencyISOCode) {
    // `[=, this]` copies the four arguments, reference parameters included, so a held payment does
    // not depend on the caller's strings.
    if (!Ready([=, this] { TrackPayment(transactionId, productId, amount, currencyISOCode); })) return;
    using sdk::mobile::IMobileAnalytics;
    Backend().LogEvent(IMobileAnalytics::EventPurchase, {{IMobileAnalytics::ParameterItemId, productId},
                                                         {IMobileAnalytics::ParameterPrice, static_cast<double>(amount)},
                                                         {IMobileAnalytics::ParameterCurrency, currencyISOCode}});
}

// Turns each value into one of the kinds sent to the backend: 64-bit integer, double or text. The
// parameters keep the map's iteration order.
std::vector<sdk::mobile::AnalyticsParameter> FirebaseAnalyticsManagerCore::Convert(const std::string& eventName,
                                                                                   const AnyValueMap& info) {
    std::vector<sdk::mobile::AnalyticsParameter> parameters;
    for (const auto& entry : info) {
        const std::string& name = entry.first;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    // Leaves only the visitor, so the loop goes on with the next entry.
                    return;
                } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                    // Both integer widths are sent as int64_t, so a 3 arrives the same from
                    // either.
                    parameters.push_back({name, static_cast<int64_t>(v)});
                } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                    parameters.push_back({name, static_cast<double>(v)});
                } else if constexpr (std::is_same_v<V, std::string>) {
                    parameters.push_back({name, v});
                } else {
                    // The parameter is still sent, as text; the warning reports the changed kind,
                    // not a loss.
                    parameters.push_back({name, ToText(entry.second)});
                    GameLog::LogWarning("FirebaseAnalyticsManagerCore: TrackEvent {0}: unsupported type of parameter",
                                        eventName);
                }
            },
            entry.second);
    }
    return parameters;
}

}  // namespace Vantor::Analytics
