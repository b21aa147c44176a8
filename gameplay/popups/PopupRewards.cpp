/*
 * Forwards a reward lookup to the balance tables, returning null when there is no config instance
 * to ask.
 */
#include "gameplay/popups/PopupRewards.h"

#include "meta/BalanceConfigs.h"

namespace Vantor::Words {

RewardModelPtr FindBalanceReward(const std::string& id, bool byUID, bool onlyActives) {
    const BalanceConfigs* balance = BalanceConfigs::Instance();
    return balance ? balance->GetReward(id, byUID, onlyActives) : nullptr;
}

}  // namespace Vantor::Words
