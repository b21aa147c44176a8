#pragma once

#include <string>

namespace Vantor {

// A reference to an on-demand asset by its key (an asset path under Resources).
struct AssetReference {
    std::string RuntimeKey;
    bool RuntimeKeyIsValid() const { return !RuntimeKey.empty(); }
};

// A reference to on-demand assets by label; here a label names one asset path.
struct AssetLabelReference {
    std::string labelString;
    const std::string& RuntimeKey() const { return labelString; }
    bool RuntimeKeyIsValid() const { return !labelString.empty(); }
};

}  // namespace Vantor
