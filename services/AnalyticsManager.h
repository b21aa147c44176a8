#pragma once
// Sends every analytics event and payment report to the provider cores whose bit is in the call's
// mask: events to the event cores, payments to the purchase cores, each list in its order. Calls
// made while there is no manager, or no core of the needed kind, wait in one queue and go out,
// oldest first, with the first later call that finds cores. While the developer overlay is active
// events are only logged, unless sending is forced.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/AnyValue.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "services/EAnalyticsEvent.h"
#include "services/EAnalyticsFlags.h"
#include "services/analytics/IAnalyticsManagerCoreBase.h"
#include "services/analytics/IAnalyticsManagerEvent.h"
#include "services/analytics/IAnalyticsManagerPurchase.h"

namespace Vantor::Analytics {

class AnalyticsConfigs;

class AnalyticsManager : public MonoBehaviourSingleton<AnalyticsManager> {
public:
    // One tracking call with its own arguments: an event (with or without parameters) or, for the
    // event id `Payment`, a payment report.
    struct HeldCall {
        EAnalyticsEvent eventId;
        std::optional<AnyValueMap> info;
        EAnalyticsFlags mask;
        std::string transactionId;
        std::string productId;
        float price = 0;
        std::string currencyISOCode;
    };
    using Cores = std::vector<std::shared_ptr<IAnalyticsManagerCoreBase>>;

    static void TrackEvent(EAnalyticsEvent eventId, const AnyValueMap& info, EAnalyticsFlags mask);
    static void TrackEvent(EAnalyticsEvent eventId, EAnalyticsFlags mask);
    static void TrackPayment(const std::string& transactionId, const std::string& productId, float price,
                             const std::string& currencyISOCode, EAnalyticsFlags mask);

    // True unless the developer overlay is active and sending is not forced.
    static bool CanSendAnalytics();
    static bool ForceSendAnalyticsForDev() { return _forceSendAnalyticsForDev; }
    static void SetForceSendAnalyticsForDev(bool value);
    // Switches providers on or off for payments.
    static void SetEnableAnalytics(EAnalyticsFlags mask, bool enable);
    // Removes the switched-off providers from `mask`.
    static void ApplyDisabledAnalytics(EAnalyticsFlags& mask);

    // The calls waiting for cores, oldest first.
    static const std::deque<HeldCall>& CachedEvents() { return _cachedEvents; }

    // Raised with every event call as it is made, payments aside (recorders listen here).
    static inline engine::Event<const HeldCall&> onTrackEvent;

    void SetAnalyticsConfigs(std::shared_ptr<AnalyticsConfigs> configs) { _analyticsConfigs = std::move(configs); }

    // AnalyticsController first, then the cores of the configs.
    virtual void Initialize();
    // Fills the event and purchase lists from the cores, in their order.
    virtual void Initialize(const Cores& cores);
    virtual void AddCachedEvent(HeldCall call);
    // Sends the queue when it has not been sent since the last call was held.
    void CheckCachedEvents();

    const std::vector<std::shared_ptr<IAnalyticsManagerEvent>>& EventsManagers() const { return _eventsManagers; }
    const std::vector<std::shared_ptr<IAnalyticsManagerPurchase>>& PurchaseManagers() const { return _purchaseManagers; }

    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;

private:
    // Hold check: false (and a warning) while `cores` is empty; else the queue goes first.
    template <typename T>
    bool CheckCanSendEvent(EAnalyticsEvent eventId, const std::vector<std::shared_ptr<T>>& cores);

    static void Dispatch(const HeldCall& call);
    void Send(const HeldCall& call);
    void SendEvent(const HeldCall& call);
    void SendPayment(const HeldCall& call);
    static void Hold(HeldCall call);

    std::shared_ptr<AnalyticsConfigs> _analyticsConfigs;
    std::vector<std::shared_ptr<IAnalyticsManagerEvent>> _eventsManagers;
    std::vector<std::shared_ptr<IAnalyticsManagerPurchase>> _purchaseManagers;

    static inline EAnalyticsFlags _disablesAnalytics = EAnalyticsFlags::NONE;
    static inline std::deque<HeldCall> _cachedEvents;
    static inline bool _checkCachedEvents = false;
    static inline bool _forceSendAnalyticsForDev = false;
};

}  // namespace Vantor::Analytics
