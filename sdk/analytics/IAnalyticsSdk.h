#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk::analytics {

// A parameter as an analytics SDK takes it.
struct Param {
    std::string name;
    std::variant<std::string, int64_t, double, bool> value;
};

// An analytics provider's SDK. Each call is one report of a kind ("event", "revenue",
// "activation", "purchase", ...) with a name and parameters.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    // Creates the SDK's instance; calls made before reach no instance.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    virtual void Send(const std::string& kind, const std::string& name, const std::vector<Param>& params) = 0;
};

}  // namespace sdk::analytics
