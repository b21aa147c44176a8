/*
 * Gives each window a fixed number from 0 to 31, with None at 0, so a zero-initialised EScreenId
 * reads as None.
 */
#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::UI {

// Names a window for analytics, purchases and rate requests.
enum class EScreenId : int {
    None = 0,
    MainMenu = 1,
    Game_TopBar = 2,
    Gameplay = 3,
    LevelsMap = 4,
    FinishGame = 5,
    LevelStart = 6,
    Location = 7,
    LocationUpgrades = 8,
    Shop = 9,
    Settings = 10,
    RateUs = 11,
    // Names shared with EButtonId needn't share numbers: RateUs is 11 here and 4 there, so a cast
    // between the two enums picks the wrong entry.
    Diary = 12,
    ExtraWords = 13,
    LuckyWheel = 14,
    BonusByLink = 15,
    ChestOpen = 16,
    SpecialOffer = 17,
    SpecialOffer_RestoreLife = 18,
    SpecialOffer_DisableBanner = 19,
    SpecialOffer_1 = 20,
    SpecialOfferNoAds = 21,
    SpecialOffer_StarterKit = 22,
    Subscription = 23,
    Achievements = 24,
    ClothesSelector = 25,
    ScreenSharing = 26,
    Narrative = 27,
    KeysAndChests = 28,
    Daily7 = 29,
    WeeklyPhrases = 30,
    Leaderboard = 31,
};

VANTOR_ENUM_NAMES(EScreenId)

}  // namespace Vantor::UI
