#pragma once
// Parameter maps of the game as the analytics SDKs take them.
#include <string>
#include <vector>

#include "foundation/AnyValue.h"
#include "sdk/analytics/IAnalyticsSdk.h"

namespace Vantor::Analytics {

class SdkParams {
public:
    // Texts, integers, numbers and bools as they are; entries without a value are left out.
    static std::vector<sdk::analytics::Param> From(const AnyValueMap& info);
};

}  // namespace Vantor::Analytics
