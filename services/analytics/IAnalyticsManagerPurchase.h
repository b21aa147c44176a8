#pragma once
// A provider core that takes payment reports.
#include <string>

#include "services/analytics/IAnalyticsManagerCore.h"

namespace Vantor::Analytics {

class IAnalyticsManagerPurchase : public virtual IAnalyticsManagerCore {
public:
    virtual void TrackPayment(const std::string& transactionId, const std::string& productId, float amount,
                              const std::string& currencyISOCode) = 0;
};

}  // namespace Vantor::Analytics
