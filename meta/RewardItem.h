#pragma once
#include "meta/BaseRewardItem.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor {

// An inventory item and its count: an entry of a reward row or of a catalogue item's rewards.
using RewardItem = BaseRewardItem<Words::EInventoryItem>;

}  // namespace Vantor
