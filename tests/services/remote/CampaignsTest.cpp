// Remote config campaigns: choosing one by name, overridden keys, names chosen early, bad values,
// and overrides over newer values.
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/RemoteConfigController.h"
#include "services/remote/RemoteConfigCampaigns.h"

using namespace Vantor;
using namespace Vantor::RemoteConfigs;

namespace {

// Members are built before the constructor body, so the world already exists when the shared
// RemoteConfig is reset. Most tests drive their own campaigns object; the last one goes through
// the static RemoteConfigController instead.
class CampaignsTest : public ::testing::Test {
protected:
    CampaignsTest() { RemoteConfig::ResetInstance(); }

    engine::testing::World world;
    RemoteConfigCampaigns campaigns;
};

// Gives -1 when no campaign overrides the key. That differs from 0, which an overridden text that
// fails to convert gives, so a test can tell "no override" from "override with a bad text".
int Override(RemoteConfigCampaigns& campaigns, ERemoteConfigKey key) {
    int value = -1;
    return campaigns.TryGetValue<int>(key, value) ? value : -1;
}

}  // namespace

TEST_F(CampaignsTest, TheFirstIdOccurringInTheNameWinsWhateverTheLetterCase) {
    campaigns.SetValues(R"({"fb":{"start_coins_count":"1"},"fb_spring":{"start_coins_count":"2"},"Tik":{"start_coins_count":"3"}})");
    struct Case {
        const char* name;
        const char* id;
    };
    // "fb_spring_2024" contains both "fb" and "fb_spring", and "fb" wins because it is listed
    // first. "my_tiktok" matches "Tik" without regard to case, and the id keeps its stored
    // spelling.
    for (const Case& c : {Case{"fb_spring_2024", "fb"}, Case{"FB", "fb"}, Case{"my_tiktok", "Tik"},
                          Case{"organic", ""}, Case{"", ""}}) {
        // One object serves all cases, so "organic", coming after "my_tiktok", also shows that a
        // name without a match drops the earlier selection.
        campaigns.SetCampaign(c.name);
        EXPECT_EQ(campaigns.CurrentCampaignId(), c.id) << c.name;
        // The id is wrapped in std::string because comparing a const char* with "" would compare
        // addresses, not text.
        EXPECT_EQ(campaigns.IsActive(), std::string(c.id) != "") << c.name;
    }
    // The set stored under exactly a name comes before the first id found in it.
    EXPECT_EQ(campaigns.Campaigns().GetRemoteConfig("fb_spring")->Find(ERemoteConfigKey::start_coins_count)->StringValue(), "2");
}

TEST_F(CampaignsTest, OnlyTheKeysOfTheSetAreOverriddenAndTextsConvertAsUsual) {
    campaigns.SetValues(R"({"promo":{"start_coins_count":"lots","coins_for_game_ads":"40","not_a_key":"1"}})");
    campaigns.SetCampaign("promo");
    EXPECT_EQ(Override(campaigns, ERemoteConfigKey::coins_for_game_ads), 40);
    EXPECT_EQ(Override(campaigns, ERemoteConfigKey::start_coins_count), 0);  // the fallback, not the remote value
    EXPECT_EQ(Override(campaigns, ERemoteConfigKey::coins_for_fb_login), -1);
    // The set keeps start_coins_count although "lots" is no number, since texts convert only on
    // reading; not_a_key is dropped, which leaves two entries.
    EXPECT_EQ(campaigns.CurrentCampaign()->size(), 2u);
}

TEST_F(CampaignsTest, ANameChosenBeforeTheSetsArriveIsSavedAndSelectedByTheRebuild) {
    campaigns.SetCampaign("winter_sale");
    EXPECT_FALSE(campaigns.IsActive());
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "winter_sale");
    campaigns.SetValues(R"({"winter":{"coins_for_game_ads":"5"}})");
    // "winter" occurs in the saved "winter_sale", so SetValues selects it without a second
    // SetCampaign call.
    EXPECT_EQ(campaigns.CurrentCampaignId(), "winter");
    EXPECT_EQ(Override(campaigns, ERemoteConfigKey::coins_for_game_ads), 5);
    // The saved name is the full name, not the matched id.
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "winter_sale");
}

TEST_F(CampaignsTest, AValueThatDoesNotParseKeepsTheSetsAndReselects) {
    campaigns.SetValues(R"({"promo":{"coins_for_game_ads":"5"}})");
    campaigns.SetCampaign("promo");
    // One text that is no JSON, one with an array at the root and one whose set is an array. None
    // may replace the sets or end the selection, so the 5 from the first call must survive each.
    for (const char* bad : {"{not json", R"(["promo"])", R"({"promo":["x"]})"}) {
        campaigns.SetValues(bad);
        EXPECT_EQ(Override(campaigns, ERemoteConfigKey::coins_for_game_ads), 5) << bad;
    }
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "RemoteConfigCampaigns -> SetValues"));
    // A rebuild without the selected id ends the override at once.
    campaigns.SetValues(R"({"other":{"coins_for_game_ads":"9"}})");
    EXPECT_FALSE(campaigns.IsActive());
    EXPECT_EQ(Override(campaigns, ERemoteConfigKey::coins_for_game_ads), -1);
}

TEST_F(CampaignsTest, TheOverrideWinsOverNewerRemoteValuesAndABlankValueKeepsTheSets) {
    RemoteConfigController::ApplyValue("campaigns", R"({"promo":{"start_coins_count":"900"}})");
    RemoteConfigController::SetCampaign("promo");
    // The plain value arrives after the campaign was chosen, yet the read below still gives 900
    // and not 111.
    RemoteConfigController::ApplyValue("start_coins_count", "111");
    EXPECT_EQ(RemoteConfigController::GetValue<int>(ERemoteConfigKey::start_coins_count, 0), 900);
    RemoteConfigController::ApplyValue("campaigns", "  \n ");
    EXPECT_EQ(RemoteConfigController::GetValue<int>(ERemoteConfigKey::start_coins_count, 0), 900);
    // This key is not in the promo set, so the read passes on to the store and gives its 100, not
    // the -5 handed in as fallback.
    EXPECT_EQ(RemoteConfigController::GetValue<int>(ERemoteConfigKey::coins_for_fb_login, -5), 100);
}
