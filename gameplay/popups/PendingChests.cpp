/*
 * Keeps the list of unclaimed level chests as JSON in the player preferences and drives the chest
 * popup from it. Each change reads the whole list, edits the copy and writes it back through
 * Store. A chest is saved before it is shown, gets the uid of its reward row at the first showing,
 * and leaves the list when the popup reports it opened. The in-memory map of offered popups only
 * prevents showing a chest twice; the saved list decides what is still due.
 */
#include "gameplay/popups/PendingChests.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/popups/PopupRewards.h"
#include "gameplay/popups/UIExtraWordsSceen.h"
#include "meta/LevelsChestsController.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/LevelItemExtensions.h"

namespace Vantor::Words {

namespace {

constexpr EPlayerPrefsKey kKey = EPlayerPrefsKey::levels_chests_current_id;

// The chest popup each level chest is on screen or waiting in, by level id.
std::map<std::string, engine::Ref<UIChestOpenScreen>> offered;
// Drops the popup references but leaves the saved chests alone, so they can be offered again.
void ForgetOffered() { offered.clear(); }

std::vector<PendingChests::LevelChest>::iterator Find(std::vector<PendingChests::LevelChest>& chests,
                                                      const std::string& level) {
    return std::find_if(chests.begin(), chests.end(), [&level](const auto& chest) { return chest.level == level; });
}

}  // namespace

// Gives an empty list when nothing is saved. An entry with an empty level is skipped, while a
// missing level or reward_id throws and discards the entire list, including entries already read.
// A missing reward_uid is allowed and means that no row has been drawn yet.
std::vector<PendingChests::LevelChest> PendingChests::LevelChests() {
    std::vector<LevelChest> chests;
    const std::string text = PlayerPrefsManager::GetString(kKey, std::string(), true);
    if (text.empty()) return chests;
    try {
        for (const auto& item : nlohmann::json::parse(text)) {
            LevelChest chest{item.at("level").get<std::string>(), item.at("reward_id").get<std::string>(),
                             item.value("reward_uid", std::string())};
            if (!chest.level.empty()) chests.push_back(std::move(chest));
        }
    } catch (const std::exception& e) {
        GameLog::LogError("PendingChests -> LevelChests -> {0}", e.what());
        chests.clear();
    }
    return chests;
}

void PendingChests::Store(const std::vector<LevelChest>& chests) {
    // An empty list removes the key instead of saving "[]"; LevelChests reads both as no chests.
    if (chests.empty()) {
        PlayerPrefsManager::DeleteKey(kKey, {}, true, true);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& chest : chests)
        list.push_back({{"level", chest.level}, {"reward_id", chest.rewardId}, {"reward_uid", chest.rewardUid}});
    PlayerPrefsManager::SetString(kKey, list.dump(), true, true);
}

void PendingChests::AddLevelChest(const LevelItemPtr& level) {
    if (!LevelsChestsController::HasRewardOnLevel(level)) return;
    std::vector<LevelChest> chests = LevelChests();
    const std::string id = LevelItemExtensions::LevelIndexString(*level);
    // One entry per level: a repeat leaves the saved one untouched, along with any row already
    // drawn for it.
    if (Find(chests, id) != chests.end()) return;
    chests.push_back({id, LevelsChestsController::GetRewardId(level), std::string()});
    Store(chests);
}

UIChestOpenScreen* PendingChests::ShowLevelChest(const LevelItemPtr& level) {
    if (!LevelsChestsController::HasRewardOnLevel(level)) return nullptr;
    AddLevelChest(level);
    return ShowLevelChest(LevelItemExtensions::LevelIndexString(*level), LevelsChestsController::GetRewardId(level));
}

UIChestOpenScreen* PendingChests::ShowLevelChest(const std::string& level, const std::string& rewardId) {
    // A reference that no longer points to a popup tests false, so the chest is shown anew.
    if (const auto it = offered.find(level); it != offered.end() && it->second) return it->second.Get();
    std::vector<LevelChest> chests = LevelChests();
    const auto chest = Find(chests, level);
    if (chest == chests.end()) return nullptr;
    // A row drawn earlier is looked up by uid without the actives filter, so it can still be found
    // after it stops being active. A fresh draw below goes by reward id among active rows, and
    // also replaces a saved uid that finds nothing.
    RewardModelPtr row = chest->rewardUid.empty() ? nullptr : FindBalanceReward(chest->rewardUid, true, false);
    if (!row) {
        row = FindBalanceReward(rewardId, false, true);
        if (!row) {
            GameLog::LogError("PendingChests -> ShowLevelChest -> no reward row for '{0}' of level '{1}'", rewardId,
                              level);
            return nullptr;
        }
        chest->rewardUid = row->UID();
        // Saved before the popup is looked up, so even if there is no popup now, the next offer
        // starts from the same row.
        Store(chests);
    }
    UIChestOpenScreen* popup = UIChestOpenScreen::Instance();
    if (!popup) return nullptr;
    popup->Show(row, true, ERewardsReason::GAME_LEVELS_CHESTS, true, false);
    // The level is captured by value because the callback runs after this call, when the caller's
    // string may be gone.
    popup->OnChestOpen([level] { ClaimLevelChest(level); });
    EngineStatics::Register(&ForgetOffered);
    offered[level] = popup;
    return popup;
}

void PendingChests::ClaimLevelChest(const std::string& level) {
    offered.erase(level);
    std::vector<LevelChest> chests = LevelChests();
    const auto chest = Find(chests, level);
    if (chest == chests.end()) return;
    chests.erase(chest);
    Store(chests);
}

void PendingChests::OfferPending() {
    // The loop walks its own copy of the list, so the saves made by ShowLevelChest cannot disturb
    // it.
    for (const LevelChest& chest : LevelChests()) ShowLevelChest(chest.level, chest.rewardId);
    if (UIExtraWordsSceen::IsChestDue()) UIExtraWordsSceen::OpenChest();
}

}  // namespace Vantor::Words
