#pragma once
// One bit per analytics provider; a mask of providers combines them with | and &.
#include <cstdint>
#include "foundation/EnumNames.h"

namespace Vantor::Analytics {

enum class EAnalyticsFlags : int32_t {
    NONE = 0,
    Engine = 1,
    Facebook = 2,
    AppMetrica = 4,
    AppsFlyer = 8,
    Firebase = 16,
    AdJust = 32,
    Appodeal = 64,
    ALL = -1,
};

VANTOR_ENUM_NAMES(EAnalyticsFlags)

constexpr EAnalyticsFlags operator|(EAnalyticsFlags a, EAnalyticsFlags b) {
    return static_cast<EAnalyticsFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr EAnalyticsFlags operator&(EAnalyticsFlags a, EAnalyticsFlags b) {
    return static_cast<EAnalyticsFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr EAnalyticsFlags operator~(EAnalyticsFlags a) { return static_cast<EAnalyticsFlags>(~static_cast<int32_t>(a)); }
constexpr EAnalyticsFlags& operator|=(EAnalyticsFlags& a, EAnalyticsFlags b) { return a = a | b; }
constexpr EAnalyticsFlags& operator&=(EAnalyticsFlags& a, EAnalyticsFlags b) { return a = a & b; }
// True when the mask holds any provider of `flags`.
constexpr bool HasAny(EAnalyticsFlags mask, EAnalyticsFlags flags) { return (mask & flags) != EAnalyticsFlags::NONE; }

// The providers of most game events: level progress, ads, purchases, campaigns.
inline constexpr EAnalyticsFlags GameEventProviders =
    EAnalyticsFlags::Facebook | EAnalyticsFlags::AppMetrica | EAnalyticsFlags::Firebase;
// The providers of social and achievement events.
inline constexpr EAnalyticsFlags SocialEventProviders = EAnalyticsFlags::Facebook | EAnalyticsFlags::AppMetrica;

}  // namespace Vantor::Analytics
