// The ad placement rules: the banner rule and the interstitial every nth eligible level end.
#include <gtest/gtest.h>

#include <vector>

#include "AdsTestWorld.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/popups/UIFinishScreen.h"
#include "puzzle/LocationItem.h"
#include "services/AdsBannerController.h"
#include "shell/ApplicationController.h"

using namespace Vantor;
using Ads::AdsBannerController;
using RemoteConfigs::ERemoteConfigKey;

namespace {

// Runs tables of remote settings and player data through the banner rule and the level-end
// interstitial, and reads the outcome from the manager and the scripted adapter. Start() comes
// first, and the settings are then changed under the running manager. The stored banner flag and
// the interstitial counter outlive a single case, so each loop resets them before it sets up its
// row.
class AdsPlacementRulesTest : public Testing::AdsTestBase {
protected:
    // Links both ways: the location lists the level, and the level is told its location, which is
    // how the rule can tell a free-game level from an ordinary one.
    Words::LevelItemPtr FreeGameLevel(int location, int level) {
        auto item = Level(location, level);
        freeGame = std::make_shared<Words::LocationItem>();
        freeGame->SetLocationItem(ELanguage::English, "", location, {item}, Words::ELocationType::FreeGame);
        item->SetLocation(freeGame);
        return item;
    }
    // Replaced by each FreeGameLevel() call, so it holds the location of the latest such level
    // only.
    Words::LocationItemPtr freeGame;
};

}  // namespace

TEST_F(AdsPlacementRulesTest, TheBannerRule) {
    Start();
    struct Case {
        const char* what;
        bool noAds;
        const char* enable;
        // For a free-game level this switch takes the place of the main one, as the last two rows
        // show in both directions.
        const char* enableFreeGame;
        const char* minLevel;
        const char* countFromStartup;
        int completedSinceStart;
        bool activeStored;
        int level;  // 0: no level (menus); a negative one: that level of a free-game location
        bool wanted;
        // The flag is set when a wanted banner meets the minimum level, and no row clears it, not
        // even one where the banner is refused.
        bool activeAfter;
    };
    // With minimum 1_10, level 9 is refused while level 10 is accepted and stores the flag. Once
    // it is stored, level 2 is accepted too. Menus skip the minimum and leave the flag alone, but
    // the count still applies: 2 of 2 passes, 1 of 2 does not.
    const Case cases[] = {
        {"menus, count reached", false, "true", "true", "1_10", "2", 2, false, 0, true, false},
        {"menus, count not reached", false, "true", "true", "1_10", "2", 1, false, 0, false, false},
        {"menus, count 0", false, "true", "true", "1_10", "0", 0, false, 0, true, false},
        {"switched off", false, "false", "true", "1_10", "0", 5, true, 0, false, true},
        {"no-ads player", true, "true", "true", "1_10", "0", 5, true, 12, false, true},
        {"level below the minimum", false, "true", "true", "1_10", "0", 5, false, 9, false, false},
        {"level at the minimum stores the flag", false, "true", "true", "1_10", "0", 5, false, 10, true, true},
        {"minimum reached once: levels alone decide", false, "true", "true", "1_10", "0", 5, true, 2, true, true},
        {"flag stored, count not reached", false, "true", "true", "1_10", "3", 2, true, 12, false, true},
        {"empty minimum counts as the first level", false, "true", "true", "", "0", 0, false, 1, true, true},
        {"free game switched off", false, "true", "false", "1_1", "0", 5, true, -3, false, true},
        {"free game on while the main switch is off", false, "false", "true", "1_1", "0", 5, true, -3, true, true},
    };
    for (const Case& c : cases) {
        // Removed first, so that a row without a stored flag does not inherit one from an earlier
        // row.
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::ads_banner_active);
        if (c.activeStored) PlayerPrefsManager::SetBool(EPlayerPrefsKey::ads_banner_active, true);
        ApplicationController::PlayerDataManager().SetBoughtNoAds(c.noAds);
        Remote(ERemoteConfigKey::ads_banner_enable, c.enable);
        Remote(ERemoteConfigKey::ads_banner_enable_free_game, c.enableFreeGame);
        Remote(ERemoteConfigKey::ads_banner_min_level, c.minLevel);
        Remote(ERemoteConfigKey::ads_banner_levels_count_from_startup, c.countFromStartup);
        PlayerDataManager::CompletedLevels = c.completedSinceStart;
        // 0 gives no level, -3 gives level 3 of free-game location 2, and 12 gives level 12 of
        // location 1.
        const Words::LevelItemPtr level = c.level == 0 ? nullptr : c.level < 0 ? FreeGameLevel(2, -c.level) : Level(1, c.level);
        EXPECT_EQ(AdsBannerController::CheckShowAdsBanner(level, true), c.wanted) << c.what;
        // The check also acts on the banner. It is not reset between rows, so a refused row after
        // an accepted one proves that the call hides it.
        EXPECT_EQ(AdsManager::IsShowBanner(), c.wanted) << c.what;
        EXPECT_EQ(PlayerPrefsManager::GetBool(EPlayerPrefsKey::ads_banner_active), c.activeAfter) << c.what;
    }
}

TEST_F(AdsPlacementRulesTest, LevelEndInterstitialsComeEveryNthEligibleLevelEnd) {
    Start();
    Remote(ERemoteConfigKey::ads_interstitial_min_level, "1_1");
    Remote(ERemoteConfigKey::ads_interstitial_first_narrative, "false");
    struct Case {
        const char* distance;
        std::vector<bool> shown;  // seven eligible level ends in a row
    };
    // The first level end after a reset shows an ad, then every nth one: distance 3 gives the 1st,
    // 4th and 7th. Distance 0 behaves like 1.
    const Case cases[] = {
        {"0", {true, true, true, true, true, true, true}},
        {"1", {true, true, true, true, true, true, true}},
        {"2", {true, false, true, false, true, false, true}},
        {"3", {true, false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        // Otherwise the count left by the previous distance would shift the pattern of this one.
        Words::UIFinishScreen::ResetInterstitialCounter();
        Remote(ERemoteConfigKey::ads_interstitial_distance_levels, c.distance);
        std::vector<bool> shown;
        for (int i = 0; i < 7; ++i) {
            int continued = 0;
            Words::UIFinishScreen::ShowAdsAfterLevelIfNeeded(Level(1, 5), [&] { ++continued; });
            // Read before answering, because Answer() removes the entry. A show left unanswered
            // would also make the next level end look as if it had an ad.
            const bool showing = adapter.pending.count(EAdsType::INTERSTITIAL) > 0;
            if (showing) adapter.Answer(EAdsType::INTERSTITIAL, EAdsShownResult::Shown);
            // The game must go on exactly once on both paths. Without an ad nothing is answered
            // later, so the continuation has to run inside the call itself.
            EXPECT_EQ(continued, 1) << c.distance;
            shown.push_back(showing);
        }
        EXPECT_EQ(shown, c.shown) << "distance " << c.distance;
    }
}
