#pragma once
// What every analytics provider core answers: its provider bit, name and readiness.
#include <string>

#include "services/EAnalyticsFlags.h"

namespace Vantor::Analytics {

class IAnalyticsManagerCore {
public:
    virtual ~IAnalyticsManagerCore() = default;
    virtual EAnalyticsFlags Flag() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool ManagerInFlags(EAnalyticsFlags mask) const = 0;
};

}  // namespace Vantor::Analytics
