/*
 * Supplies the table that pairs each catalogue id with its text, built on the first call and
 * shared by later ones.
 */
#include "store/EInAppPurchaseItem.h"

namespace Vantor::Store {

// The argument's value is unused; its type alone selects this overload among the enums' EnumTable
// functions.
const ::Vantor::EnumNames<EInAppPurchaseItem>& EnumTable(EInAppPurchaseItem) {
    // The values have gaps (gold_6 is 6, gold_10 is 10, noads is 101), so a position in this array
    // is not the enum value and each row names both. A new enumerator needs a row here too,
    // spelled exactly like the member, because the text serves as an outside key.
    static constexpr ::Vantor::EnumNames<EInAppPurchaseItem>::Entry entries[] = {
        {EInAppPurchaseItem::NONE, "NONE"},
        {EInAppPurchaseItem::gold_1, "gold_1"},
        {EInAppPurchaseItem::gold_2, "gold_2"},
        {EInAppPurchaseItem::gold_3, "gold_3"},
        {EInAppPurchaseItem::gold_4, "gold_4"},
        {EInAppPurchaseItem::gold_5, "gold_5"},
        {EInAppPurchaseItem::gold_6, "gold_6"},
        {EInAppPurchaseItem::gold_10, "gold_10"},
        {EInAppPurchaseItem::gold_25, "gold_25"},
        {EInAppPurchaseItem::gold_60, "gold_60"},
        {EInAppPurchaseItem::noads, "noads"},
        {EInAppPurchaseItem::offer_0, "offer_0"},
        {EInAppPurchaseItem::offer_1, "offer_1"},
        {EInAppPurchaseItem::offer_1_5d, "offer_1_5d"},
        {EInAppPurchaseItem::special_offer_1, "special_offer_1"},
        {EInAppPurchaseItem::special_offer_starter_kit, "special_offer_starter_kit"},
        {EInAppPurchaseItem::boost_pack_1, "boost_pack_1"},
        {EInAppPurchaseItem::boost_pack_2, "boost_pack_2"},
        {EInAppPurchaseItem::boost_pack_3, "boost_pack_3"},
        {EInAppPurchaseItem::boost_pack_4, "boost_pack_4"},
        {EInAppPurchaseItem::boost_pack_5, "boost_pack_5"},
        {EInAppPurchaseItem::boost_pack_6, "boost_pack_6"},
        {EInAppPurchaseItem::boost_pack_7, "boost_pack_7"},
        {EInAppPurchaseItem::special_life_3, "special_life_3"},
        {EInAppPurchaseItem::subscription_weekly_1, "subscription_weekly_1"},
        {EInAppPurchaseItem::subscription_monthly_1, "subscription_monthly_1"},
        {EInAppPurchaseItem::subscription_yearly_1, "subscription_yearly_1"},
    };
    // Initialized once, even with concurrent first calls; the returned reference stays valid until
    // static destruction.
    static const ::Vantor::EnumNames<EInAppPurchaseItem> table{entries};
    return table;
}

}  // namespace Vantor::Store
