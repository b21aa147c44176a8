#pragma once
// The one routine that grants rewards: coins into the wallet, the no-ads state, booster and hint
// counts into the inventory, and seconds of the ghost helper, always with a reason. It also
// delivers the goods of completed purchases.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "foundation/ERewardsReason.h"
#include "foundation/ui/EScreenId.h"
#include "meta/AchievementTaskModel.h"
#include "meta/RewardModel.h"

namespace Vantor::Store {
class IShopItem;
}

namespace Vantor {

class RewardsController {
public:
    using Granted = std::map<Words::EInventoryItem, int>;

    // Grants count × rewardFactor of one item; an item that cannot be granted logs an error and
    // counts as 0. The wallet's refusal of a coin change is not reported.
    static std::pair<Words::EInventoryItem, int> AddReward(Words::EInventoryItem type, int count, bool updateCoins,
                                                           ERewardsReason reason, int rewardFactor);
    static std::pair<Words::EInventoryItem, int> AddReward(const RewardItem& item, bool updateCoins,
                                                           ERewardsReason reason, int rewardFactor);
    // Every item of the row in order; the positive amounts summed per item. None (logged) for no
    // row or a row without items.
    static std::optional<Granted> AddReward(const RewardModel* row, bool updateCoins, ERewardsReason reason,
                                            int rewardFactor);
    static std::optional<Granted> AddReward(const RewardModelPtr& row, bool updateCoins, ERewardsReason reason,
                                            int rewardFactor) {
        return AddReward(row.get(), updateCoins, reason, rewardFactor);
    }
    static Granted AddRewards(const std::map<Words::EInventoryItem, int>& rewards, bool updateCoins,
                              ERewardsReason reason, int rewardFactor);
    // The row of that uid, or a random active row of that pool.
    static std::optional<Granted> AddReward(const std::string& rewardId, bool byUid, bool updateCoins,
                                            ERewardsReason reason);
    // A random active row of the task row's reward id.
    static std::optional<Granted> AddReward(const AchievementTaskModel& task, bool updateCoins, ERewardsReason reason);

    // Subscribes the purchase delivery exactly once however often it is called.
    static void Initialize();
    // Grants every reward entry of the bought item (APP_SHOP_ITEM) and publishes BuyCoins for each
    // coin entry granted.
    static void OnPurchaseSucceed(const Store::IShopItem& shopItem, UI::EScreenId screenId);
};

}  // namespace Vantor
