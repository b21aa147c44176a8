/*
 * Grants rewards by sending each item to its keeper: coins and the no-ads mark to the player data,
 * hints and spins to the inventory, the Tovin hint to its manager. The row, map, id and task
 * overloads end in the single-item AddReward and collect the amounts it reports. Initialize
 * subscribes the purchase handler, which grants a bought item's rewards along the same path.
 */
#include "meta/RewardsController.h"

#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "meta/BalanceConfigs.h"
#include "puzzle/InventoryController.h"
#include "puzzle/TovinHintManager.h"
#include "shell/ApplicationController.h"
#include "store/InAppPurchasesManager.h"

namespace Vantor {

using Words::EInventoryItem;

namespace {

// The types kept as plain counts in the inventory. A new type that is neither listed here nor
// given its own branch in AddReward ends in the error branch and grants nothing.
bool IsInventoryReward(EInventoryItem type) {
    switch (type) {
    case EInventoryItem::LETTER_NEXT:
    case EInventoryItem::LETTER_NEXT_ALL_CELLS:
    case EInventoryItem::LETTER_RANDOM:
    case EInventoryItem::LETTER_RANDOM_ALL_CELLS:
    case EInventoryItem::LETTER_SELECT:
    case EInventoryItem::LETTERS_OF_WORDS:
    case EInventoryItem::WORD_NEXT:
    case EInventoryItem::WORD_RANDOM:
    case EInventoryItem::WORD_SELECT:
    case EInventoryItem::DAILY_SPIN: return true;
    default: return false;
    }
}

}  // namespace

std::pair<EInventoryItem, int> RewardsController::AddReward(EInventoryItem type, int count, bool updateCoins,
                                                            ERewardsReason reason, int rewardFactor) {
    // The factor scales the count before any branch sees it: a count of 5 with factor 2 is granted
    // and reported as 10.
    int amount = count * rewardFactor;
    if (type == EInventoryItem::COINS) {
        // A change the wallet refuses (0, a balance below 0 or past its limit) grants nothing.
        if (!ApplicationController::PlayerDataManager().ChangeCoinsCount(amount, updateCoins, reason)) amount = 0;
    } else if (type == EInventoryItem::NO_ADS) {
        // This is a switch, not a count, so the amount does not affect what is granted; it is
        // still returned to the caller.
        ApplicationController::PlayerDataManager().SetBoughtNoAds(true);
    } else if (IsInventoryReward(type)) {
        if (auto* inventory = Words::InventoryController::Instance()) inventory->Increment(type, amount, true);
    } else if (type == EInventoryItem::TOVIN_HINT) {
        Words::TovinHintManager::AddTovinHint(amount);
    } else {
        GameLog::LogError("RewardsController -> AddReward -> {0} - {1}", Words::ToString(type), amount);
        amount = 0;
    }
    GameLog::Log("RewardsController -> AddReward ->  {0} - {1}", Words::ToString(type), amount);
    return {type, amount};
}

std::pair<EInventoryItem, int> RewardsController::AddReward(const RewardItem& item, bool updateCoins,
                                                            ERewardsReason reason, int rewardFactor) {
    return AddReward(item.EntityType(), item.EntityCount(), updateCoins, reason, rewardFactor);
}

std::optional<RewardsController::Granted> RewardsController::AddReward(const RewardModel* row, bool updateCoins,
                                                                       ERewardsReason reason, int rewardFactor) {
    if (!row) {
        GameLog::LogError("RewardsController -> AddReward -> no reward row");
        return std::nullopt;
    }
    // A row without items counts as a failure and gives no value. An empty map, by contrast, means
    // that the row had items but none was granted.
    if (row->RewardItems.empty()) {
        GameLog::LogError("RewardsController -> AddReward -> {0}", row->RewardId());
        return std::nullopt;
    }
    Granted granted;
    for (const auto& item : row->RewardItems) {
        const auto [type, amount] = AddReward(item, updateCoins, reason, rewardFactor);
        // Several entries of one type add up: coins of 50 and 30 with factor 2 are reported as
        // 160. Refused and unknown items come back as 0 and stay out of the map.
        if (amount > 0) granted[type] += amount;
    }
    return granted;
}

RewardsController::Granted RewardsController::AddRewards(const std::map<EInventoryItem, int>& rewards,
                                                         bool updateCoins, ERewardsReason reason, int rewardFactor) {
    Granted granted;
    for (const auto& [item, count] : rewards) {
        const auto [type, amount] = AddReward(item, count, updateCoins, reason, rewardFactor);
        if (amount > 0) granted[type] += amount;
    }
    return granted;
}

std::optional<RewardsController::Granted> RewardsController::AddReward(const std::string& rewardId, bool byUid,
                                                                       bool updateCoins, ERewardsReason reason) {
    const BalanceConfigs* balance = BalanceConfigs::Instance();
    // With byUid on, the id is looked up as a row's unique uid, otherwise as the reward id of a
    // pool. Missing balance tables end in the same failure as an unknown id.
    const RewardModelPtr row = balance ? balance->GetReward(rewardId, byUid, !byUid) : nullptr;
    if (!row) {
        GameLog::LogError("RewardsController -> AddReward -> {0} (byUid = {1}", rewardId, byUid);
        return std::nullopt;
    }
    return AddReward(row, updateCoins, reason, 1);
}

std::optional<RewardsController::Granted> RewardsController::AddReward(const AchievementTaskModel& task,
                                                                       bool updateCoins, ERewardsReason reason) {
    // A task names a pool of rows, not one row, so byUid is off.
    return AddReward(task.RewardId(), false, updateCoins, reason);
}

void RewardsController::Initialize() {
    // Removing the handler first keeps it subscribed once when Initialize runs again; a second
    // subscription would grant each purchase twice.
    Store::InAppPurchasesManager::onPurchaseSucceed.Remove(&OnPurchaseSucceed);
    Store::InAppPurchasesManager::onPurchaseSucceed.Add(&OnPurchaseSucceed);
}

void RewardsController::OnPurchaseSucceed(const Store::IShopItem& shopItem, UI::EScreenId) {
    for (const auto& item : shopItem.GetRewards()) {
        const auto [type, amount] = AddReward(item, true, ERewardsReason::APP_SHOP_ITEM, 1);
        // The event reports what the wallet accepted, so refused coins are not logged. It is sent
        // per coin entry, not as a sum over the purchase.
        if (type == EInventoryItem::COINS && amount > 0)
            GameEventsManager::LogActionHandler(EGameAction::BuyCoins, amount);
    }
}

}  // namespace Vantor
