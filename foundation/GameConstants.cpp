/*
 * Builds the store links by filling the application id into URL templates; the rate link skips the
 * empty-template check that the upgrade link has.
 */
#include "foundation/GameConstants.h"

namespace Vantor {

std::string GameConstants::ApplyAppId(std::string_view format) {
    std::string url(format);
    constexpr std::string_view placeholder = "$APP_ID";
    // Resuming at pos rescans the inserted id, so the loop ends only because AppStoreAppId does
    // not itself contain the placeholder.
    for (auto pos = url.find(placeholder); pos != std::string::npos; pos = url.find(placeholder, pos))
        url.replace(pos, placeholder.size(), AppStoreAppId);
    return url;
}

std::string GameConstants::RateUrl() { return ApplyAppId(RateURLFormat); }

std::string GameConstants::UpgradeBuildURL() { return UpgradeBuildURL(upgradeBuildURLFormat); }

std::string GameConstants::UpgradeBuildURL(std::string_view format) {
    if (format.empty()) return "Empty URL";
    return ApplyAppId(format);
}

}  // namespace Vantor
