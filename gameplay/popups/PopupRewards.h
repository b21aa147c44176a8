#pragma once
#include <string>

#include "meta/RewardModel.h"

namespace Vantor::Words {

// The reward row of the balance tables, or none while they are not loaded.
RewardModelPtr FindBalanceReward(const std::string& id, bool byUID, bool onlyActives);

}  // namespace Vantor::Words
