/*
 * Turns a game value map into the flat list of named parameters an SDK takes, in the map's own
 * iteration order, widening numbers so that it is handed just text, bool, 64-bit integers and
 * doubles.
 */
#include "services/analytics/SdkParams.h"

#include <type_traits>

namespace Vantor::Analytics {

std::vector<sdk::analytics::Param> SdkParams::From(const AnyValueMap& info) {
    std::vector<sdk::analytics::Param> params;
    for (const auto& entry : info) {
        const std::string& name = entry.first;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Types are matched exactly, so true stays a bool and an int32_t 5 goes out as an
                // int64_t 5.
                if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, bool>)
                    params.push_back({name, v});
                else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                    params.push_back({name, static_cast<int64_t>(v)});
                else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                    params.push_back({name, static_cast<double>(v)});
            },
            entry.second);
    }
    return params;
}

}  // namespace Vantor::Analytics
