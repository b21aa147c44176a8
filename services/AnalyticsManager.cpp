#include "services/AnalyticsManager.h"

#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "services/AnalyticsController.h"

namespace Vantor::Analytics {

void AnalyticsManager::Hold(HeldCall call) {
    EngineStatics::Register(&ResetForTests);
    GameLog::LogWarning("AnalyticsManager -> Cache event: {0}", Analytics::ToString(call.eventId));
    _cachedEvents.push_back(std::move(call));
}

void AnalyticsManager::TrackEvent(EAnalyticsEvent eventId, const AnyValueMap& info, EAnalyticsFlags mask) {
    HeldCall call{eventId, info, mask};
    onTrackEvent.Invoke(call);
    Hold(std::move(call));
}

void AnalyticsManager::TrackEvent(EAnalyticsEvent eventId, EAnalyticsFlags mask) {
    HeldCall call{eventId, std::nullopt, mask};
    onTrackEvent.Invoke(call);
    Hold(std::move(call));
}

void AnalyticsManager::ResetForTests() {
    _cachedEvents.clear();
    onTrackEvent.Clear();
    AnalyticsController::AdditionallyData() = AnalyticsAdditionallyData();
}

}  // namespace Vantor::Analytics
