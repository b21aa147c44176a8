/*
 * Gives the buttons fixed numbers from 0 to 34, for which EnumTable supplies the texts.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::UI {

// Names the game's buttons.
enum class EButtonId : int {
    // The numbers are written out, so reordering the lines changes no value; the next free number
    // is 35.
    Play = 0,
    PlaySpecial = 1,
    Scene_Menu = 2,
    Scene_Map = 3,
    RateUs = 4,
    ContactUs = 5,
    Letter = 6,
    Upgrades = 7,
    Settings = 8,
    Shop = 9,
    ExtraWords = 10,
    Leaderboard = 11,
    Achievements = 12,
    LuckyWheel = 13,
    Hint = 14,
    LetterSelect = 15,
    Shuffle = 16,
    ClaimReward = 17,
    Language = 18,
    Skip = 19,
    Share = 20,
    WordsDictionary = 21,
    ShopItem = 22,
    Restore = 23,
    Rotate = 24,
    Close = 25,
    No = 26,
    Yes = 27,
    Ads = 28,
    Sounds = 29,
    Musics = 30,
    AutoZoom = 31,
    Vibration = 32,
    FbLogin = 33,
    FbLike = 34,
};

VANTOR_ENUM_NAMES(EButtonId)

}  // namespace Vantor::UI
