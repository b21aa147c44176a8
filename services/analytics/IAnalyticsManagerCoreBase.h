#pragma once
// Base of every provider core: a core answers a mask that holds its bit.
#include "services/analytics/IAnalyticsManagerCore.h"

namespace Vantor::Analytics {

class IAnalyticsManagerCoreBase : public virtual IAnalyticsManagerCore {
public:
    bool ManagerInFlags(EAnalyticsFlags mask) const override { return HasAny(mask, Flag()); }
};

}  // namespace Vantor::Analytics
