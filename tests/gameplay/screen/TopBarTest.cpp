// The gameplay top bar: built once per level, coin rises and drops, its buttons and the animated
// hide.
#include "ScreenWorld.h"
#include "gameplay/screen/UITopBarManager.h"
#include "gameplay/screen/UITopBarManagerPrefab.h"

using namespace Vantor;
using namespace Vantor::Words;
using namespace Vantor::Screens::TopBar;

namespace {

// Opens the top bar from its prefab with 100 coins in the wallet, then checks how its labels,
// panel and canvas follow level changes, wallet changes, taps and an animated hide. Coin changes
// go through the player data manager and not the bar, so the tests cover the path from wallet to
// display. The links for the map, settings and shop are replaced by counters, so no other screen
// has to exist.
class TopBarTest : public ScreenTesting::ScreenTest {
protected:
    TopBarTest() {
        // Set before the bar is shown, so the display starts from 100 without counting up to it.
        SetCoins(100);
        UITopBarManagerPrefab::Register();
        UITopBarManagerPrefab::BuildWrapper(MakeCanvas());
        // Counts a load only when a fade is asked for, so the total checked later also proves that
        // the callers pass true.
        GameplayLinks::loadMap = [this](bool fade) { mapLoads += fade ? 1 : 0; };
        GameplayLinks::showSettings = [this] { ++settingsShown; };
        GameplayLinks::showShop = [this] { ++shopShown; };
    }

    // Asks for the instance twice: the first call may return the wrapper, which Show replaces with
    // the real bar. The step lets the bar run one frame before a test reads it.
    UITopBarManager* ShowBar(int uid = 57) {
        auto level = std::make_shared<LevelItem>();
        level->LevelUID = uid;
        UITopBarManager::Instance()->Show(level, true, false, true);
        world.Step();
        return UITopBarManager::Instance();
    }

    int mapLoads = 0, settingsShown = 0, shopShown = 0;
};

}  // namespace

TEST_F(TopBarTest, ShowingForALevelBuildsTheBarOnceAndLabelsItWithTheLevelUid) {
    UITopBarManager* bar = ShowBar(57);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsResourcesWrapper());
    EXPECT_EQ(bar->LevelValue(), "57");
    EXPECT_EQ(bar->LevelText()->GetText(), "Level 57");
    EXPECT_EQ(bar->CoinsUi()->ValueText()->GetText(), "100");
    EXPECT_EQ(bar->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_TRUE(bar->TopBarCanvas()->Enabled());

    // Comparing pointers proves that the second level did not build another bar.
    EXPECT_EQ(ShowBar(58), bar);  // the same bar, relabelled
    EXPECT_EQ(bar->LevelText()->GetText(), "Level 58");
}

TEST_F(TopBarTest, ARiseCountsUpOverASecondAndFloatsTheGainFromBelow) {
    TopBarCoinsUI* coins = ShowBar()->CoinsUi();
    engine::Text* gain = coins->AddCoinsText();
    ApplicationController::PlayerDataManager().ChangeCoinsCount(50, true, true, ERewardsReason::DEFAULT);
    EXPECT_EQ(gain->GetText(), "+50");
    EXPECT_TRUE(gain->GetGameObject()->ActiveSelf());
    // The gain starts 180 units below its resting place and climbs towards 0.
    EXPECT_EQ(gain->GetRectTransform()->AnchoredPosition().y, -180.0f);

    // At 0.2 s the text has grown to full size and the count is on its way from 100 to 150. At 0.6
    // s the text is still climbing, and at 1.05 s the count is done and the text has faded.
    world.Advance(0.2);
    EXPECT_NEAR(gain->GetRectTransform()->LocalScale().x, 1.0f, 1e-3);
    const int midway = coins->CurrentValueCount();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);
    world.Advance(0.4);
    EXPECT_LT(gain->GetRectTransform()->AnchoredPosition().y, 0.0f);
    EXPECT_GT(gain->GetRectTransform()->AnchoredPosition().y, -180.0f);
    world.Advance(0.45);
    EXPECT_EQ(coins->ValueText()->GetText(), "150");
    EXPECT_NEAR(gain->GetColor().a, 0.0f, 1e-3);
    // The faded text is given one more frame before its object must be inactive.
    world.Step();
    EXPECT_FALSE(gain->GetGameObject()->ActiveSelf());
}

TEST_F(TopBarTest, ADropShowsAtOnceWithoutAFloatingText) {
    TopBarCoinsUI* coins = ShowBar()->CoinsUi();
    ApplicationController::PlayerDataManager().ChangeCoinsCount(-10, true, ERewardsReason::DEFAULT);
    // Read without moving the clock: a loss skips the count and the label is right straight away.
    EXPECT_EQ(coins->ValueText()->GetText(), "90");
    EXPECT_FALSE(coins->AddCoinsText()->GetGameObject()->ActiveSelf());
}

TEST_F(TopBarTest, ASecondRiseContinuesFromTheValueReached) {
    TopBarCoinsUI* coins = ShowBar()->CoinsUi();
    auto& wallet = ApplicationController::PlayerDataManager();
    wallet.ChangeCoinsCount(100, true, ERewardsReason::DEFAULT);
    world.Advance(0.5);
    const int reached = coins->CurrentValueCount();
    ASSERT_GT(reached, 100);
    ASSERT_LT(reached, 200);
    // Arrives while the first count is still between 100 and 200, with the wallet now at 300. The
    // count must go on from the value reached: the lower bound rules out a restart from 100, the
    // upper one a jump to 300.
    wallet.ChangeCoinsCount(100, true, ERewardsReason::DEFAULT);
    world.Step(2);
    EXPECT_GE(coins->CurrentValueCount(), reached);
    EXPECT_LT(coins->CurrentValueCount(), 220);
    world.Advance(1.0);
    EXPECT_EQ(coins->CurrentValueCount(), 300);
}

TEST_F(TopBarTest, ButtonsLeaveForTheMapOpenSettingsAndTheShop) {
    UITopBarManager* bar = ShowBar();
    world.Tap(bar->BackButton()->GetGameObject());
    world.Tap(bar->LevelButton()->GetGameObject());
    world.Tap(bar->SettingsButton()->GetGameObject());
    // The back button and the level button both lead to the map.
    EXPECT_EQ(mapLoads, 2);
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(shopShown, 0);
    bar->CoinsUi()->OnOpenShopButtonClick();
    EXPECT_EQ(shopShown, 1);
}

TEST_F(TopBarTest, AnAnimatedHideSlidesThePanelUpThenClosesTheBar) {
    UITopBarManager* bar = ShowBar();
    const float shownY = bar->Panel()->AnchoredPosition().y;
    bar->Hide(true, false);
    // The bar counts as open while the panel slides; the state and the canvas change when the
    // slide ends.
    EXPECT_EQ(bar->ScreenState(), UI::EScreenState::OPEN);
    world.Advance(0.25);
    // Compared exactly, so the slide must end on its target value and not merely near it.
    EXPECT_EQ(bar->Panel()->AnchoredPosition().y, shownY + UITopBarManager::HideOffset);
    EXPECT_EQ(bar->ScreenState(), UI::EScreenState::CLOSE);
    EXPECT_FALSE(bar->TopBarCanvas()->Enabled());

    auto level = std::make_shared<LevelItem>();
    // ShowBar passes true and false where this call passes false and true. As a result the
    // settings button is hidden and the panel begins at the hidden offset, sliding back to its old
    // place within 0.25 s.
    bar->Show(level, false, true, true);
    EXPECT_FALSE(bar->SettingsButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->Panel()->AnchoredPosition().y, shownY + UITopBarManager::HideOffset);
    world.Advance(0.25);
    EXPECT_EQ(bar->Panel()->AnchoredPosition().y, shownY);
}
