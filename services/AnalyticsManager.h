#pragma once
// Sends analytics events to the providers of the call's mask. No provider is connected yet, so
// every call is held, oldest first, until providers exist.
#include <deque>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/AnyValue.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "services/EAnalyticsEvent.h"
#include "services/EAnalyticsFlags.h"

namespace Vantor::Analytics {

class AnalyticsManager : public MonoBehaviourSingleton<AnalyticsManager> {
public:
    struct HeldCall {
        EAnalyticsEvent eventId;
        std::optional<AnyValueMap> info;
        EAnalyticsFlags mask;
    };

    static void TrackEvent(EAnalyticsEvent eventId, const AnyValueMap& info, EAnalyticsFlags mask);
    static void TrackEvent(EAnalyticsEvent eventId, EAnalyticsFlags mask);

    static const std::deque<HeldCall>& CachedEvents() { return _cachedEvents; }

    // Raised with every call as it is made (recorders listen here).
    static inline engine::Event<const HeldCall&> onTrackEvent;

    static void ResetForTests();

private:
    static void Hold(HeldCall call);
    static inline std::deque<HeldCall> _cachedEvents;
};

}  // namespace Vantor::Analytics
