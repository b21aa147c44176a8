#pragma once
// Base of every provider core: a core answers a mask that holds its bit.
#include "services/analytics/IAnalyticsManagerCore.h"

namespace Vantor::Analytics {

class IAnalyticsManagerCoreBase : public virtual IAnalyticsManagerCore {
public:
    bool ManagerInFlags(EAnalyticsFlags mask) const override {
        return (static_cast<int32_t>(mask) & static_cast<int32_t>(Flag())) != 0;
    }
};

}  // namespace Vantor::Analytics
