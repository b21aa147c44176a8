/*
 * Pairs each EButtonId value with its text for use through EnumNames. The texts repeat the
 * enumerator spellings exactly, underscores included, as in Scene_Menu.
 */
#include "foundation/ui/EButtonId.h"

namespace Vantor::UI {

// The argument's value is unused; its type alone picks this overload among the EnumTable functions
// of the other enums.
const ::Vantor::EnumNames<EButtonId>& EnumTable(EButtonId) {
    // Nothing here ties the rows to the enum at compile time, so a new enumerator needs its own
    // row added by hand.
    static constexpr ::Vantor::EnumNames<EButtonId>::Entry entries[] = {
        {EButtonId::Play, "Play"},
        {EButtonId::PlaySpecial, "PlaySpecial"},
        {EButtonId::Scene_Menu, "Scene_Menu"},
        {EButtonId::Scene_Map, "Scene_Map"},
        {EButtonId::RateUs, "RateUs"},
        {EButtonId::ContactUs, "ContactUs"},
        {EButtonId::Letter, "Letter"},
        {EButtonId::Upgrades, "Upgrades"},
        {EButtonId::Settings, "Settings"},
        {EButtonId::Shop, "Shop"},
        {EButtonId::ExtraWords, "ExtraWords"},
        {EButtonId::Leaderboard, "Leaderboard"},
        {EButtonId::Achievements, "Achievements"},
        {EButtonId::LuckyWheel, "LuckyWheel"},
        {EButtonId::Hint, "Hint"},
        {EButtonId::LetterSelect, "LetterSelect"},
        {EButtonId::Shuffle, "Shuffle"},
        {EButtonId::ClaimReward, "ClaimReward"},
        {EButtonId::Language, "Language"},
        {EButtonId::Skip, "Skip"},
        {EButtonId::Share, "Share"},
        {EButtonId::WordsDictionary, "WordsDictionary"},
        {EButtonId::ShopItem, "ShopItem"},
        {EButtonId::Restore, "Restore"},
        {EButtonId::Rotate, "Rotate"},
        {EButtonId::Close, "Close"},
        {EButtonId::No, "No"},
        {EButtonId::Yes, "Yes"},
        {EButtonId::Ads, "Ads"},
        {EButtonId::Sounds, "Sounds"},
        {EButtonId::Musics, "Musics"},
        {EButtonId::AutoZoom, "AutoZoom"},
        {EButtonId::Vibration, "Vibration"},
        {EButtonId::FbLogin, "FbLogin"},
        {EButtonId::FbLike, "FbLike"},
    };
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const ::Vantor::EnumNames<EButtonId> table{entries};
    return table;
}

}  // namespace Vantor::UI
