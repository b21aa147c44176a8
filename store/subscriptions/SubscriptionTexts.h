#pragma once
// The subscription popup's texts: a localised term with its {NAME} parameters filled in.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ELocalizationGroup.h"

namespace Vantor::Screens::Subscriptions {

class SubscriptionTexts {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static std::string Term(std::string_view key, ELocalizationGroup group, const Params& params = {});
    // Replaces every "{NAME}" of the text by its value.
    static std::string Fill(std::string text, const Params& params);
};

}  // namespace Vantor::Screens::Subscriptions
