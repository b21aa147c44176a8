#pragma once
#include "meta/BaseRewardItem.h"
#include "meta/EGameBooster.h"

namespace Vantor {

// A booster of a subscription plan and its count.
using GameBoosterItem = BaseRewardItem<EGameBooster>;

}  // namespace Vantor
