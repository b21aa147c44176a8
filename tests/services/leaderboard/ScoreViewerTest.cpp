// The score viewer's flying labels and its overlay.
#include <gtest/gtest.h>

#include "foundation/GameRecorders.h"
#include "services/leaderboard/UILeaderboardScoreViewer.h"
#include "services/leaderboard/UILeaderboardScoreViewerPrefab.h"
#include "tests/services/backend/BackendWorld.h"

using namespace Vantor;
using Words::UILeaderboardScoreViewer;

// Two labels overlap in flight. Each must call its own callback on arrival, and the overlay must
// stay on until the second has landed.
TEST(ScoreViewerTest, LabelsFlyAndTheOverlaySwitchesOffAfterTheLastOne) {
    Testing::BackendWorld world;
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    Words::UILeaderboardScoreViewerPrefab::Build(nullptr);
    UILeaderboardScoreViewer* viewer = UILeaderboardScoreViewer::Instance();
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(viewer->IsActive());

    int first = 0, second = 0;
    viewer->Show(15, [&] { ++first; });
    EXPECT_TRUE(viewer->IsActive());
    const auto* label = viewer->RootItems()->GetGameObject()->GetComponentInChildren<Words::UILeaderboardScoreItem>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text()->GetText(), "+15");
    // The second label starts at 0.5 seconds. At 1.05 the first has landed and the second is 0.55
    // seconds old; at 1.55 both are done.
    world.Advance(0.5);
    viewer->Show(3, [&] { ++second; });
    world.Advance(0.55);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(viewer->IsActive());
    world.Advance(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(viewer->IsActive());
    // The action is recorded once for each label.
    EXPECT_EQ(actions.Count(EGameAction::Leaderboard_AddScoreAnimation), 2);

    int calls = 0;
    // Without a start or target object there is nothing to fly between: no callback runs and the
    // overlay stays off, even after two seconds.
    viewer->Show(nullptr, engine::TextAnchor::MiddleCenter, engine::TextAnchor::MiddleCenter, 5, [&] { ++calls; });
    viewer->Show(nullptr, nullptr, engine::TextAnchor::MiddleCenter, engine::TextAnchor::MiddleCenter, 5, [&] { ++calls; });
    world.Advance(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(viewer->IsActive());
}

// Uses the overload that takes explicit points and a start scale.
TEST(ScoreViewerTest, TheLongFlightStartsAtTheScaledSizeAndLastsFourThirdsOfItsTime) {
    Testing::BackendWorld world;
    Words::UILeaderboardScoreViewerPrefab::Build(nullptr);
    UILeaderboardScoreViewer* viewer = UILeaderboardScoreViewer::Instance();
    bool done = false;
    viewer->Show({0, 0, 0}, {100, 400, 0}, {2, 0.8f, 0}, engine::TextAnchor::MiddleCenter,
                 engine::TextAnchor::MiddleCenter, 7, [&] { done = true; });
    const auto* label = viewer->RootItems()->GetGameObject()->GetComponentInChildren<Words::UILeaderboardScoreItem>();
    ASSERT_TRUE(label);
    // Read before any time passes, so this is the scale at the start of the flight.
    EXPECT_FLOAT_EQ(label->RectTransform()->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(label->RectTransform()->LocalScale().y, 0.8f);
    // Four thirds of a second is about 1.33, so the label is still flying at 1.3 and has arrived
    // by 1.4.
    world.Advance(1.3);
    EXPECT_FALSE(done);
    world.Advance(0.1);
    EXPECT_TRUE(done);
}
