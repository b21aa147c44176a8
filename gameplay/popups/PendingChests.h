#pragma once
// Chests that became due and are not claimed yet. A won chest level saves its chest at once
// (levels_chests_current_id, per language); the extra-words chest is due while the found words
// fill it (extra_words_find against extra_words_chests). Each stays saved until the claim in the
// chest popup, so a chest left unclaimed (a kill, a scene change) is offered again at the next
// start (the menu) until it is claimed.
#include <string>
#include <vector>

#include "meta/RewardModel.h"
#include "puzzle/LevelItem.h"

namespace Vantor {
class UIChestOpenScreen;
}

namespace Vantor::Words {

class PendingChests {
public:
    // One level chest waiting for its claim: the level, its reward pool and, once drawn, the
    // uid of the row shown for it.
    struct LevelChest {
        std::string level;
        std::string rewardId;
        std::string rewardUid;
    };

    // The first win of a level carrying a chest.
    static void AddLevelChest(const LevelItemPtr& level);
    static std::vector<LevelChest> LevelChests();
    // Opens the chest popup on the level's chest (saved as due first when it was not); the claim,
    // after the grant, forgets it. The row drawn is kept, so a later offer shows the same row.
    // None when the chest has no row or there is no chest popup.
    static UIChestOpenScreen* ShowLevelChest(const LevelItemPtr& level);
    // Offers every chest still due that is not on screen or waiting already.
    static void OfferPending();

private:
    static UIChestOpenScreen* ShowLevelChest(const std::string& level, const std::string& rewardId);
    static void Store(const std::vector<LevelChest>& chests);
    static void ClaimLevelChest(const std::string& level);
};

}  // namespace Vantor::Words
