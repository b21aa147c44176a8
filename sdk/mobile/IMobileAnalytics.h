#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk::mobile {

// A typed event parameter of the backend's analytics: text, 64-bit integer or double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

// The backend's analytics: events by name and user properties.
class IMobileAnalytics {
public:
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterCurrency = "currency";

    virtual ~IMobileAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace sdk::mobile
