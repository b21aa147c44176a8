/*
 * Holds compile-time names and ids, plus the functions that turn the URL templates among them into
 * finished links. The constants are views of string literals, so they stay valid for the whole run
 * and need no definition in a source file.
 */
#pragma once
// Game-wide constants.
#include <string>
#include <string_view>

#include "foundation/ELanguage.h"

namespace Vantor {

class GameConstants {
public:
    static constexpr std::string_view Scene_Loading = "L0_Loading";
    static constexpr std::string_view Scene_Empty = "L1_Empty";
    static constexpr std::string_view Scene_Menu = "L10_Menu";
    static constexpr std::string_view Scene_Map = "L11_Map";
    static constexpr std::string_view Scene_GamePlay = "L22_Gameplay";
    static constexpr ELanguage DefaultLanguage = ELanguage::English;
    static constexpr std::string_view DEFAULT_BALANCE = "DEFAULT";
    static constexpr std::string_view FIRST_LEVEL = "1_1";
    static constexpr int FIRST_LOCATION = 1;
    static constexpr int FIRST_FREEGAME_LOCATION = 0;
    // ApplyAppId inserts this value; AppStoreBundleId holds the same text but plays no part in the
    // links.
    static constexpr std::string_view AppStoreAppId = "com.vantor.pellow";
    static constexpr std::string_view AppStoreBundleId = "com.vantor.pellow";
    static constexpr std::string_view SocialPageId = "vantor.pellow";
    // The $APP_ID marker must match the placeholder in ApplyAppId exactly, including case, or it
    // stays in the finished link.
    static constexpr std::string_view upgradeBuildURLFormat = "https://store.vantor.games/store/apps/details?id=$APP_ID";
    static constexpr std::string_view RateURLFormat = "https://store.vantor.games/store/apps/details?id=$APP_ID";

    static std::string RateUrl();
    static std::string UpgradeBuildURL();
    // The template with the application id; "Empty URL" for an empty template.
    static std::string UpgradeBuildURL(std::string_view format);
    static std::string ApplyAppId(std::string_view format);
};

}  // namespace Vantor
