#pragma once
// The analytics events foundation reports (a session start, a mail sent, a coin change), at its
// own level. The analytics controller links them in when the game starts
// (AnalyticsController::LinkFoundation); unlinked, nothing is reported.
#include "foundation/ERewardsReason.h"

namespace Vantor {

struct AnalyticsLinks {
    static inline void (*trackSessionStart)() = nullptr;
    static inline void (*trackSendEmail)() = nullptr;
    static inline void (*trackCoinsIncrease)(int coins, ERewardsReason reason) = nullptr;
    static inline void (*trackCoinsDecrease)(int coins, ERewardsReason reason) = nullptr;

    static void TrackSessionStart() {
        if (trackSessionStart) trackSessionStart();
    }
    static void TrackSendEmail() {
        if (trackSendEmail) trackSendEmail();
    }
    static void TrackCoinsIncrease(int coins, ERewardsReason reason) {
        if (trackCoinsIncrease) trackCoinsIncrease(coins, reason);
    }
    static void TrackCoinsDecrease(int coins, ERewardsReason reason) {
        if (trackCoinsDecrease) trackCoinsDecrease(coins, reason);
    }
};

}  // namespace Vantor
