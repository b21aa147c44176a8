#pragma once
// A provider core that takes events.
#include <string>

#include "foundation/AnyValue.h"
#include "services/analytics/IAnalyticsManagerCore.h"

namespace Vantor::Analytics {

class IAnalyticsManagerEvent : public virtual IAnalyticsManagerCore {
public:
    virtual void TrackEvent(const std::string& eventName) = 0;
    // Every core gets the same map and must not change it.
    virtual void TrackEvent(const std::string& eventName, const AnyValueMap& info) = 0;
};

}  // namespace Vantor::Analytics
