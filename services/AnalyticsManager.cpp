/*
 * Turns each static tracking call into a HeldCall and passes it to Dispatch, which sends it
 * through the live manager or queues it when there is none. Send separates payments from other
 * events, and both paths go through CheckCanSendEvent, which needs a core of the right kind and
 * empties the queue before the new call goes out. The queue, its flag, the disabled mask and the
 * forced-send switch are static, so they outlast a manager object; the methods that fill or set
 * them register ResetForTests first. Awake fills the core lists.
 */
#include "services/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "devtools/DevUI.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "sdk/analytics/AnalyticsSdkService.h"
#include "services/AnalyticsController.h"
#include "services/analytics/AnalyticsConfigs.h"

namespace Vantor::Analytics {

namespace {

// Builds the JSON text for the log. ordered_json keeps the keys in the order the map yields them,
// and an empty map gives {}.
std::string ToJson(const AnyValueMap& info) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& entry : info) {
        const std::string& name = entry.first;
        std::visit(
            [&](const auto& v) {
                // Chosen at compile time for each alternative: an entry "level" that holds
                // monostate comes out as {"level":null}.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    json[name] = nullptr;
                else
                    json[name] = v;
            },
            entry.second);
    }
    return json.dump();
}

}  // namespace

void AnalyticsManager::TrackEvent(EAnalyticsEvent eventId, const AnyValueMap& info, EAnalyticsFlags mask) {
    const HeldCall call{eventId, info, mask, {}, {}, 0, {}};
    // Raised before Dispatch, so listeners hear the event even if it is then held or only logged.
    // A later flush goes through Send and does not raise it again.
    onTrackEvent.Invoke(call);
    Dispatch(call);
}

void AnalyticsManager::TrackEvent(EAnalyticsEvent eventId, EAnalyticsFlags mask) {
    // nullopt leads SendEvent to the name-only TrackEvent of the cores; an empty map would still
    // take the path with parameters.
    const HeldCall call{eventId, std::nullopt, mask, {}, {}, 0, {}};
    onTrackEvent.Invoke(call);
    Dispatch(call);
}

void AnalyticsManager::TrackPayment(const std::string& transactionId, const std::string& productId, float price,
                                    const std::string& currencyISOCode, EAnalyticsFlags mask) {
    Dispatch(HeldCall{EAnalyticsEvent::Payment, std::nullopt, mask, transactionId, productId, price, currencyISOCode});
}

void AnalyticsManager::Dispatch(const HeldCall& call) {
    if (AnalyticsManager* manager = Instance())
        manager->Send(call);
    else
        Hold(call);
}

void AnalyticsManager::Send(const HeldCall& call) {
    if (call.eventId == EAnalyticsEvent::Payment)
        SendPayment(call);
    else
        SendEvent(call);
}

// Stands in for AddCachedEvent when there is no manager to call it on, and writes the warning that
// CheckCanSendEvent logs on the other path.
void AnalyticsManager::Hold(HeldCall call) {
    EngineStatics::Register(&ResetForTests);
    GameLog::LogWarning("AnalyticsManager -> Cache event: {0}", Analytics::ToString(call.eventId));
    _cachedEvents.push_back(std::move(call));
    _checkCachedEvents = false;
}

void AnalyticsManager::AddCachedEvent(HeldCall call) {
    EngineStatics::Register(&ResetForTests);
    _cachedEvents.push_back(std::move(call));
    _checkCachedEvents = false;
}

// Looks only at the list for the call's own kind: with event cores but no purchase cores, events
// go out while payments stay queued.
template <typename T>
bool AnalyticsManager::CheckCanSendEvent(EAnalyticsEvent eventId, const std::vector<std::shared_ptr<T>>& cores) {
    if (cores.empty()) {
        GameLog::LogWarning("AnalyticsManager -> Cache event: {0}", Analytics::ToString(eventId));
        return false;
    }
    if (!_checkCachedEvents) CheckCachedEvents();
    return true;
}

void AnalyticsManager::CheckCachedEvents() {
    if (_checkCachedEvents) return;
    // Set before sending, because each Send below comes back through CheckCanSendEvent and would
    // otherwise start another flush. Holding a call clears it again.
    _checkCachedEvents = true;
    // A call held again while the queue is sent waits for a later flush.
    std::deque<HeldCall> queue;
    // The swap leaves the shared queue empty, so this loop ends even if calls are held again. With
    // a payment and an event queued and no purchase cores, the payment ends up back in
    // _cachedEvents and the event is sent.
    queue.swap(_cachedEvents);
    while (!queue.empty()) {
        const HeldCall call = std::move(queue.front());
        queue.pop_front();
        Send(call);
    }
}

void AnalyticsManager::SendEvent(const HeldCall& call) {
    if (!CheckCanSendEvent(call.eventId, _eventsManagers)) {
        AddCachedEvent(call);
        return;
    }
    const std::string name = Analytics::ToString(call.eventId);
    if (!call.info) {
        GameLog::Log("TrackEvent: {0}", name);
        // The call is dropped here, not held: it has been logged, and nothing puts it back in the
        // queue.
        if (!CanSendAnalytics()) return;
        for (const auto& core : _eventsManagers)
            if (core->ManagerInFlags(call.mask)) core->TrackEvent(name);
        return;
    }
    if (DevUI::IsActive())
        GameLog::Log("AnalyticsManager -> TrackEvent: {0} -> {1}", name, ToJson(*call.info));
    else
        GameLog::Log("AnalyticsManager -> TrackEvent -> eventName = {0}", name);
    if (!CanSendAnalytics()) return;
    for (const auto& core : _eventsManagers)
        if (core->ManagerInFlags(call.mask)) core->TrackEvent(name, *call.info);
}

void AnalyticsManager::SendPayment(const HeldCall& call) {
    if (!CheckCanSendEvent(EAnalyticsEvent::Payment, _purchaseManagers)) {
        AddCachedEvent(call);
        return;
    }
    if (!CanSendAnalytics()) return;
    EAnalyticsFlags mask = call.mask;
    // Applied at send time, so a held payment follows the switches as they stand when it goes out.
    // ALL (-1) with AppMetrica (4) and Firebase (16) disabled becomes -1 & ~20 = -21.
    ApplyDisabledAnalytics(mask);
    for (const auto& core : _purchaseManagers)
        if (core->ManagerInFlags(mask)) core->TrackPayment(call.transactionId, call.productId, call.price, call.currencyISOCode);
}

bool AnalyticsManager::CanSendAnalytics() { return !DevUI::IsActive() || _forceSendAnalyticsForDev; }

void AnalyticsManager::SetForceSendAnalyticsForDev(bool value) {
    EngineStatics::Register(&ResetForTests);
    _forceSendAnalyticsForDev = value;
}

void AnalyticsManager::SetEnableAnalytics(EAnalyticsFlags mask, bool enable) {
    EngineStatics::Register(&ResetForTests);
    GameLog::Log("SetEnableStatistic: {0} {1}", static_cast<int32_t>(mask), enable);
    // Starting from NONE, disabling Facebook | Firebase stores 2 | 16 = 18; enabling Facebook then
    // leaves 18 & ~2 = 16.
    _disablesAnalytics = enable ? (_disablesAnalytics & ~mask) : (_disablesAnalytics | mask);
}

void AnalyticsManager::ApplyDisabledAnalytics(EAnalyticsFlags& mask) {
    mask &= ~_disablesAnalytics;
}

void AnalyticsManager::Awake() {
    MonoBehaviourSingleton<AnalyticsManager>::Awake();
    if (!IsInstance()) return;
    SetDontDestroy();
    Initialize();
}

void AnalyticsManager::Start() { AnalyticsController::TrackAppLaunch(EAnalyticsFlags::ALL); }

void AnalyticsManager::Initialize() {
    AnalyticsController::Initialize();
    // Without configs the empty list still runs through the overload below, which leaves both core
    // lists empty, so calls keep queuing.
    Initialize(_analyticsConfigs ? _analyticsConfigs->GetAnalytics() : Cores{});
}

void AnalyticsManager::Initialize(const Cores& cores) {
    EngineStatics::Register(&ResetForTests);
    // Cleared first so that a repeated call replaces the cores; otherwise each would receive every
    // event twice.
    _eventsManagers.clear();
    _purchaseManagers.clear();
    for (const auto& core : cores) {
        // The two casts are independent: a core with both interfaces joins both lists, and one
        // with neither joins none.
        if (auto events = std::dynamic_pointer_cast<IAnalyticsManagerEvent>(core)) _eventsManagers.push_back(events);
        if (auto purchase = std::dynamic_pointer_cast<IAnalyticsManagerPurchase>(core)) _purchaseManagers.push_back(purchase);
    }
}

// Resets shared state only, listeners of onTrackEvent included; the core lists belong to the
// manager object and stay as they are.
void AnalyticsManager::ResetForTests() {
    _cachedEvents.clear();
    _checkCachedEvents = false;
    _disablesAnalytics = EAnalyticsFlags::NONE;
    _forceSendAnalyticsForDev = false;
    onTrackEvent.Clear();
    AnalyticsController::AdditionallyData() = AnalyticsAdditionallyData();
    sdk::analytics::AnalyticsSdkService::Reset();
}

}  // namespace Vantor::Analytics
