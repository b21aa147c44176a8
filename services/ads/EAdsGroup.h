#pragma once
// Which ad networks the mediation may use (a developer switch): ALL keeps every network, NONE
// disables all, any other keeps only its own.
#include "foundation/EnumNames.h"

namespace Vantor::Ads {

enum class EAdsGroup : int {
    NONE = 0,
    ALL = 1,
    ADMOB = 2,
    FACEBOOK = 3,
    ENGINE_ADS = 4,
    APLOVIN = 5,
    IRON_SOURCE = 6,
    APPODEAL = 7,
    YANDEX = 8,
    MY_TARGET = 9,
};

VANTOR_ENUM_NAMES(EAdsGroup)

}  // namespace Vantor::Ads
