/*
 * Fetches a localised text and swaps its {NAME} marks for values, one parameter after another in
 * list order.
 */
#include "store/subscriptions/SubscriptionTexts.h"

#include "foundation/LocalizationManager.h"

namespace Vantor::Screens::Subscriptions {

std::string SubscriptionTexts::Term(std::string_view key, ELocalizationGroup group, const Params& params) {
    return Fill(LocalizationManager::GetLocalization(key, group), params);
}

std::string SubscriptionTexts::Fill(std::string text, const Params& params) {
    for (const auto& [name, value] : params) {
        const std::string placeholder = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own
        // placeholder can't loop forever.
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace Vantor::Screens::Subscriptions
