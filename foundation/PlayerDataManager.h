#pragma once
// The player's wallet: the coin balance with a reason for every change, the coins of a level,
// the first-start coins and the no-ads state.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/EPlayerPrefsKey.h"
#include "foundation/ERewardsReason.h"

namespace Vantor::Words {
class LevelItem;
class LocationItem;
using LevelItemPtr = std::shared_ptr<LevelItem>;
}  // namespace Vantor::Words

namespace Vantor {

class PlayerDataManager {
public:
    // Levels rewarded during this run of the process; not saved.
    static inline int CompletedLevels = 0;

    // (balance, update, playTop)
    engine::Event<int, bool, bool> onChangeCoins;

    int CoinsCount();
    void SetCoinsCount(int value);

    // Applies a signed change; false (and nothing happens) for 0, for a result below 0 or past
    // the 32-bit range.
    bool ChangeCoinsCount(int delta, bool update, bool playTop, ERewardsReason reason);
    bool ChangeCoinsCount(int delta, bool update, ERewardsReason reason);
    void OnChangeCoins(bool update, bool playTop);

    // Grants the level's coins once; publishes Level_Rewarded in every case.
    int ApplyRewardForLevel(const Words::LevelItemPtr& level, bool updateCoins, bool playTop);

    static void AddCoinsByLocation(Words::LocationItem& location, int delta);
    static int GetCoinsByLocation(Words::LocationItem& location);

    bool HasNoAds();
    bool BoughtNoAds();
    void SetBoughtNoAds(bool value);
    void SendHasNoAds(bool hasNoAds);
    void CheckHasNoAds();

    void Initialize();
    static void CheckFirstCoins();

    // Clears the saved data but the main keys, in one commit.
    static void ClearData();

    static const std::vector<EPlayerPrefsKey>& MainStringKeys();
    static const std::vector<EPlayerPrefsKey>& MainIntKeys();
    static const std::vector<EPlayerPrefsKey>& MainBoolKeys();
    static const std::vector<EPlayerPrefsKey>& MainFloatKeys();

private:
    int _coinsCount = -1;
    bool _hasNoAds = false;
    bool _initHasNoAds = false;
};

}  // namespace Vantor
