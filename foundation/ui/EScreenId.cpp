/*
 * Pairs each EScreenId value, None included, with its text. The rows follow the enum's order from
 * 0 to 31, which makes a gap easy to spot, and each text is the enumerator's exact spelling.
 * EnumTable builds the table on the first call and returns the same object from then on.
 */
#include "foundation/ui/EScreenId.h"

namespace Vantor::UI {

const ::Vantor::EnumNames<EScreenId>& EnumTable(EScreenId) {
    // SpecialOfferNoAds has no underscore, unlike SpecialOffer_StarterKit, and its text keeps that
    // difference.
    static constexpr ::Vantor::EnumNames<EScreenId>::Entry entries[] = {
        {EScreenId::None, "None"},
        {EScreenId::MainMenu, "MainMenu"},
        {EScreenId::Game_TopBar, "Game_TopBar"},
        {EScreenId::Gameplay, "Gameplay"},
        {EScreenId::LevelsMap, "LevelsMap"},
        {EScreenId::FinishGame, "FinishGame"},
        {EScreenId::LevelStart, "LevelStart"},
        {EScreenId::Location, "Location"},
        {EScreenId::LocationUpgrades, "LocationUpgrades"},
        {EScreenId::Shop, "Shop"},
        {EScreenId::Settings, "Settings"},
        {EScreenId::RateUs, "RateUs"},
        {EScreenId::Diary, "Diary"},
        {EScreenId::ExtraWords, "ExtraWords"},
        {EScreenId::LuckyWheel, "LuckyWheel"},
        {EScreenId::BonusByLink, "BonusByLink"},
        {EScreenId::ChestOpen, "ChestOpen"},
        {EScreenId::SpecialOffer, "SpecialOffer"},
        {EScreenId::SpecialOffer_RestoreLife, "SpecialOffer_RestoreLife"},
        {EScreenId::SpecialOffer_DisableBanner, "SpecialOffer_DisableBanner"},
        {EScreenId::SpecialOffer_1, "SpecialOffer_1"},
        {EScreenId::SpecialOfferNoAds, "SpecialOfferNoAds"},
        {EScreenId::SpecialOffer_StarterKit, "SpecialOffer_StarterKit"},
        {EScreenId::Subscription, "Subscription"},
        {EScreenId::Achievements, "Achievements"},
        {EScreenId::ClothesSelector, "ClothesSelector"},
        {EScreenId::ScreenSharing, "ScreenSharing"},
        {EScreenId::Narrative, "Narrative"},
        {EScreenId::KeysAndChests, "KeysAndChests"},
        {EScreenId::Daily7, "Daily7"},
        {EScreenId::WeeklyPhrases, "WeeklyPhrases"},
        {EScreenId::Leaderboard, "Leaderboard"},
    };
    // The entries array is static as well, so the rows last as long as the table built from them.
    static const ::Vantor::EnumNames<EScreenId> table{entries};
    return table;
}

}  // namespace Vantor::UI
