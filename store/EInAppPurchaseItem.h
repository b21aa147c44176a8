#pragma once
#include <cstdint>

#include "foundation/EnumNames.h"

namespace Vantor::Store {

// The catalogue ids; the member name is the store product id, the analytics item id and the key
// of the remote catalogue rows.
enum class EInAppPurchaseItem : int32_t {
    NONE = 0,
    gold_1 = 1,
    gold_2 = 2,
    gold_3 = 3,
    gold_4 = 4,
    gold_5 = 5,
    gold_6 = 6,
    gold_10 = 10,
    gold_25 = 25,
    gold_60 = 60,
    noads = 101,
    offer_0 = 200,
    offer_1 = 201,
    offer_1_5d = 205,
    special_offer_1 = 251,
    special_offer_starter_kit = 252,
    boost_pack_1 = 301,
    boost_pack_2 = 302,
    boost_pack_3 = 303,
    boost_pack_4 = 304,
    boost_pack_5 = 305,
    boost_pack_6 = 306,
    boost_pack_7 = 307,
    special_life_3 = 703,
    subscription_weekly_1 = 10101,
    subscription_monthly_1 = 10201,
    subscription_yearly_1 = 10301,
};

VANTOR_ENUM_NAMES(EInAppPurchaseItem)

}  // namespace Vantor::Store
