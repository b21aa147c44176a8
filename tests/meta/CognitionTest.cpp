// The cognition score: each word's points under the remote cap, the commit into the total, and the
// panel's count-up.
#include <gtest/gtest.h>

#include "MetaWorld.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/CognitionController.h"
#include "meta/UICognitionPanel.h"
#include "meta/UICognitionPanelPrefab.h"
#include "services/PlayFabController.h"

using namespace Vantor;
using Testing::MetaWorld;
using RemoteConfigs::ERemoteConfigKey;

// A word earns its place in the run or the cap, whichever is smaller. With cap 3, places 1 to 5
// give 1 + 2 + 3 + 3 + 3 = 12.
TEST(CognitionControllerTest, EachWordAddsItsRunPlaceCappedByTheRemoteValue) {
    MetaWorld world;  // cap 3
    std::vector<int> added;
    for (int streak : {1, 2, 3, 4, 5}) added.push_back(CognitionController::AddCurrentCount(streak));
    EXPECT_EQ(added, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_EQ(CognitionController::CurrentCount(), 12);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::cognition_current_count), 12);  // saved, global

    // The new cap applies from the next word on; points already collected stay.
    MetaWorld::SetRemote(ERemoteConfigKey::cognition_max_current_value, "0");
    EXPECT_EQ(CognitionController::AddCurrentCount(4), 0);
    EXPECT_EQ(CognitionController::CurrentCount(), 12);
}

TEST(CognitionControllerTest, CommitMovesTheLevelScoreIntoTheTotal) {
    MetaWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    // Committing an empty level score is allowed and leaves the total at 0.
    CognitionController::SetCurrentCount();  // nothing to commit
    EXPECT_EQ(CognitionController::Count(), 0);

    CognitionController::AddCurrentCount(3);
    CognitionController::AddCurrentCount(3);
    CognitionController::AddCurrentCount(1);
    CognitionController::SetCurrentCount();
    // 3 + 3 + 1 from the three words. The level score then returns to 0, so the same points can't
    // be committed twice.
    EXPECT_EQ(CognitionController::Count(), 7);
    EXPECT_EQ(CognitionController::CurrentCount(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::cognition_count), 7);
    EXPECT_EQ(actions.Count(EGameAction::Leaderboard_AddScore), 0);  // the leaderboard is off
    EXPECT_EQ(PlayFab::PlayFabController::TempScores(), 0);

    PlayFab::PlayFabController::SetIsEnable(true);
    CognitionController::AddCurrentCount(2);
    CognitionController::SetCurrentCount();
    EXPECT_EQ(CognitionController::Count(), 9);
    // The leaderboard gets the 2 points of this commit and not the new total of 9.
    EXPECT_EQ(actions.LastData<int>(EGameAction::Leaderboard_AddScore), 2);
    // No backend to send to: the score waits.
    EXPECT_EQ(PlayFab::PlayFabController::TempScores(), 2);
    // The level score is already 0, so this commit reports nothing and the count stays at 1.
    CognitionController::SetCurrentCount();
    EXPECT_EQ(actions.Count(EGameAction::Leaderboard_AddScore), 1);
}

TEST(CognitionControllerTest, ANegativeCapAddsNothingAndOnlyPointsAreCommittedOrSent) {
    MetaWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    PlayFab::PlayFabController::SetIsEnable(true);
    CognitionController::AddCurrentCount(2);
    MetaWorld::SetRemote(ERemoteConfigKey::cognition_max_current_value, "-5");
    // Taking the smaller of 3 and -5 would subtract points. The gain stops at 0 and the 2 points
    // collected earlier remain.
    EXPECT_EQ(CognitionController::AddCurrentCount(3), 0);
    EXPECT_EQ(CognitionController::CurrentCount(), 2);

    // A level score below 0 in the saved data is never committed nor sent.
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::cognition_current_count, -4);
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::cognition_count, 10);
    CognitionController::SetCurrentCount();
    // Adding the -4 would leave 6. The total is untouched, yet the level score is still reset to
    // 0.
    EXPECT_EQ(CognitionController::Count(), 10);
    EXPECT_EQ(CognitionController::CurrentCount(), 0);
    EXPECT_EQ(actions.Count(EGameAction::Leaderboard_AddScore), 0);
    EXPECT_EQ(PlayFab::PlayFabController::TempScores(), 0);
}

class CognitionPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvasObject = engine::GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        Pellow::Cognition::UICognitionPanelPrefab::Build(canvasObject->GetTransform());
        panel = UICognitionPanel::Instance();
    }

    // Being active is not enough, since the panel is active while it slides. The anchors are
    // compared exactly, so this holds only once the panel has come to rest over its whole parent.
    bool Shown() const {
        return panel->_gameObject->ActiveSelf() && panel->_rectTransform->AnchorMin() == engine::Vector2(0, 0) &&
               panel->_rectTransform->AnchorMax() == engine::Vector2(1, 1);
    }

    MetaWorld world;
    UICognitionPanel* panel = nullptr;
};

TEST_F(CognitionPanelTest, AGainSlidesInCountsUpAndSlidesOut) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->_gameObject->ActiveSelf());  // hidden from the start
    EXPECT_EQ(panel->ShownValue(), 0);
    // The controller keeps the score and the panel only displays it, so the points are added there
    // before the panel is told.
    CognitionController::AddCurrentCount(2);
    panel->AddScore(2, true);
    // The waits add up from AddScore: 0.5, 0.95, 1.55, 3.05 and 4.05 s.
    world.Advance(0.5);
    EXPECT_TRUE(Shown());
    world.Advance(0.45);
    EXPECT_EQ(panel->ShownValue(), 0);  // counting starts at 1 s
    world.Advance(0.6);
    EXPECT_EQ(panel->ShownValue(), 2);
    world.Advance(1.5);
    // At 3.05 s the slide out has just begun, so the panel is still active.
    EXPECT_TRUE(panel->_gameObject->ActiveSelf());
    world.Advance(1.0);  // out at 3 s, off at 3.5 s
    EXPECT_FALSE(panel->_gameObject->ActiveSelf());
    // At rest it is parked one parent width to the right, where the next slide in starts.
    EXPECT_EQ(panel->_rectTransform->AnchorMin(), engine::Vector2(1, 0));
}

TEST_F(CognitionPanelTest, ASecondGainRestartsFromTheShownNumber) {
    CognitionController::AddCurrentCount(1);
    panel->AddScore(1, true);
    world.Advance(1.6);
    EXPECT_EQ(panel->ShownValue(), 1);
    CognitionController::AddCurrentCount(2);
    // The second gain starts the timing again but keeps the number on screen: still 1 after a
    // second, then 1 + 2 = 3.
    panel->AddScore(2, false);
    world.Advance(1.0);
    EXPECT_EQ(panel->ShownValue(), 1);
    world.Advance(0.6);
    EXPECT_EQ(panel->ShownValue(), 3);
    world.Advance(5.0);
    EXPECT_TRUE(Shown());  // without autoHide it stays
    // `false` hides the panel at once; no frame is stepped before the check.
    panel->HidePanel(false);
    EXPECT_FALSE(panel->_gameObject->ActiveSelf());
}
