// The game event bus: publish order, counting detectors and their windows, callbacks changing
// detectors, scene scopes and sessions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoundationWorld.h"
#include "GameRecorders.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "foundation/CountActionHandler.h"
#include "foundation/GameEventsManager.h"
#include "foundation/InvokeActionHandler.h"

using namespace Vantor;
using A = EGameAction;

namespace {

// A fresh world is built for each test, so clock, scenes and saved data start anew.
class GameEventsManagerTest : public ::testing::Test {
protected:
    void Publish(A action) { GameEventsManager::LogActionHandler(action); }
    // Moves the UTC clock without running frames.
    void Wait(double seconds) { world.GetClock().Advance(seconds); }

    Testing::FoundationWorld world;
};

// Several listeners write to one shared log, and the name in front of the action tells them apart.
// This makes the order between scopes visible, not just the fact of delivery. The log must outlive
// the subscriptions, as only its address is held.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void On(EGameAction action, const std::any&) { log->push_back(name + ":" + ToString(action)); }
};

}  // namespace

TEST_F(GameEventsManagerTest, PublishReachesDetectorsThenTheThreeScopesInOrder) {
    std::vector<std::string> log;
    Listener scene{&log, "scene"}, single{&log, "single"}, global{&log, "global"};
    // Subscribed in the reverse of the expected delivery order, with the detector added last, so
    // the result cannot come from the order of subscription.
    GameEventsManager::onHappenedGlobalAction.Add(&global, &Listener::On);
    GameEventsManager::onHappenedSceneAction.Add(&single, &Listener::On);
    GameEventsManager::onHappenedAction.Add(&scene, &Listener::On);
    GameEventsManager::AddActionHandler(std::make_shared<InvokeActionHandler>(
        A::Word, A::None, [&](IActionHandler*) { log.push_back("detector:Word"); }));

    Publish(A::Word);
    EXPECT_EQ(log, (std::vector<std::string>{"detector:Word", "scene:Word", "single:Word", "global:Word"}));
}

TEST_F(GameEventsManagerTest, CounterWithWindowCountsOnlyCloseActionsAndBreaks) {
    // Both `window` and the waits in `steps` are in seconds; the detector under test needs two
    // counted actions to call back.
    struct Case {
        std::string name;
        float window;
        std::vector<std::pair<double, A>> steps;  // wait, then publish
        int expectedCalls;
    };
    // In the third row the action after 90 s is too late to pair with the first, but it counts as
    // a new first one, so the next action 10 s later completes the pair. A window of 0 or below
    // sets no limit: even 100000 s apart the two actions count together.
    const std::vector<Case> cases = {
        {"two 30 s apart", 60, {{0, A::Ads_Reward_Complete}, {30, A::Ads_Reward_Complete}}, 1},
        {"two 90 s apart", 60, {{0, A::Ads_Reward_Complete}, {90, A::Ads_Reward_Complete}}, 0},
        {"90 s gap then a close one", 60,
         {{0, A::Ads_Reward_Complete}, {90, A::Ads_Reward_Complete}, {10, A::Ads_Reward_Complete}}, 1},
        {"broken in between", 60,
         {{0, A::Ads_Reward_Complete}, {1, A::SessionStart}, {1, A::Ads_Reward_Complete}}, 0},
        {"no window", 0, {{0, A::Ads_Reward_Complete}, {100000, A::Ads_Reward_Complete}}, 1},
        {"negative window", -1, {{0, A::Ads_Reward_Complete}, {100000, A::Ads_Reward_Complete}}, 1},
        {"watched and break at once breaks", 0, {{0, A::SessionStart}, {0, A::SessionStart}}, 0},
    };
    for (const auto& c : cases) {
        int calls = 0;
        // SessionStart is both watched and the breaking action here. The last case publishes it
        // twice and expects no call, which shows that breaking wins over counting.
        const std::vector<A> watched = {A::Ads_Reward_Complete, A::SessionStart};
        // The constructor is chosen by the case's name, so renaming that row in the table means
        // changing the text here as well.
        auto handler = c.name == "watched and break at once breaks"
                           ? std::make_shared<CountActionHandler>(watched, A::SessionStart, 2, c.window,
                                                                  [&](IActionHandler*) { ++calls; })
                           : std::make_shared<CountActionHandler>(A::Ads_Reward_Complete, A::SessionStart, 2,
                                                                  c.window, [&](IActionHandler*) { ++calls; });
        GameEventsManager::AddActionHandler(handler);
        for (const auto& [wait, action] : c.steps) {
            // The clock moves but no frame runs, so the window has to be measured by the clock at
            // the moment of publishing.
            Wait(wait);
            Publish(action);
        }
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
        // Detectors that did not complete are still waiting at this point. Left on the bus they
        // would hear the next case's actions and call back into `calls`, a local of an iteration
        // that has ended.
        GameEventsManager::DeleteActionHandler(handler);
    }
}

TEST_F(GameEventsManagerTest, CompletedDetectorStaysSilentUntilAddedAgain) {
    std::vector<std::vector<A>> seen;
    // The two watched actions share one count: one Shuffle_Finish and one Word reach 2 together.
    // The two Words after that would make another pair, but the detector has switched itself off.
    auto handler = std::make_shared<CountActionHandler>(
        std::vector<A>{A::Shuffle_Finish, A::Word}, std::vector<A>{A::Level_Start}, 2, 0.0f,
        [&](IActionHandler* h) { seen.push_back(h->DetectActions()); });
    GameEventsManager::AddActionHandler(handler);
    Publish(A::Shuffle_Finish);
    Publish(A::Word);
    Publish(A::Word);
    Publish(A::Word);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(seen.size(), 1u);
    // The detector hands over the actions it counted, oldest first, so the one that completed the
    // count is at the back.
    EXPECT_EQ(seen[0].back(), A::Word);
    EXPECT_FALSE(handler->Active);

    GameEventsManager::AddActionHandler(handler);  // re-activates, no second entry
    GameEventsManager::AddActionHandler(handler);
    Publish(A::Word);
    Publish(A::Word);
    // Two more Words give exactly one more call, 1 + 1 = 2, even though the detector was added
    // twice.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GameEventsManagerTest, DetectorsRemovedOrAddedByACallbackDoNotDisturbTheOthers) {
    std::vector<std::string> calls;
    // Declared before any of them is created, so that the callbacks can capture them by reference.
    // These pointers also keep the detectors alive after the bus lets go of them.
    std::shared_ptr<IActionHandler> first, second, third, late;
    late = std::make_shared<InvokeActionHandler>(A::Hint, A::None, [&](IActionHandler*) { calls.push_back("late"); });
    first = std::make_shared<InvokeActionHandler>(A::Hint, A::None, [&](IActionHandler* self) {
        calls.push_back("first");
        // Removes the detector whose callback is running, in the middle of the publish. The local
        // `first` still owns the object, so the callback can go on after this call.
        GameEventsManager::DeleteActionHandler(self);
        GameEventsManager::AddActionHandler(late);
    });
    second = std::make_shared<InvokeActionHandler>(A::Hint, A::None, [&](IActionHandler*) { calls.push_back("second"); });
    third = std::make_shared<InvokeActionHandler>(A::Hint, A::None, [&](IActionHandler*) { calls.push_back("third"); });
    for (const auto& h : {first, second, third}) GameEventsManager::AddActionHandler(h);

    Publish(A::Hint);
    // Removing "first" does not make the walk skip "second", and the detector added during the
    // publish still hears the same action, after those already there.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "late"}));
}

TEST_F(GameEventsManagerTest, SceneUnloadsDropTheirScopes) {
    // The scenes get empty builders: only their loading and unloading matters here.
    for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"C", 3}})
        engine::SceneManager::Register(name, index, [](engine::Scene) {});
    std::vector<std::string> log;
    Listener scene{&log, "scene"}, single{&log, "single"}, global{&log, "global"};
    // Kept in a lambda and called once scene A is loaded, so that the scopes can only be emptied
    // by the unloads under test.
    const auto subscribe = [&] {
        GameEventsManager::onHappenedAction.Add(&scene, &Listener::On);
        GameEventsManager::onHappenedSceneAction.Add(&single, &Listener::On);
    };
    Publish(A::None);  // the bus and the scene relay exist from here on
    GameEventsManager::onHappenedGlobalAction.Add(&global, &Listener::On);

    engine::SceneManager::LoadScene("A", engine::LoadSceneMode::Single);
    subscribe();
    engine::SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    // The unload is asynchronous, so frames are run before the result is checked.
    engine::SceneManager::UnloadSceneAsync("B");
    world.Step(2);
    // Drops whatever was logged while scenes were changing, leaving only the next publish.
    log.clear();
    Publish(A::Word);
    // Unloading an additive scene empties onHappenedAction but leaves onHappenedSceneAction, which
    // lasts until a scene loaded alone goes away.
    EXPECT_EQ(log, (std::vector<std::string>{"single:Word", "global:Word"})) << "additive unload";

    engine::SceneManager::LoadScene("C", engine::LoadSceneMode::Single);  // unloads A, loaded alone
    world.Step(2);
    log.clear();
    Publish(A::Word);
    EXPECT_EQ(log, (std::vector<std::string>{"global:Word"}));
}

TEST_F(GameEventsManagerTest, SessionsStartAtLaunchAndAfterALongPause) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    // Brings the bus into being, as in the scene test above; the launch session has been published
    // once the first frame is over.
    Publish(A::None);
    world.Step(1);
    EXPECT_EQ(actions.Count(A::SessionStart), 1);

    // Pause length in seconds and the sessions expected on resume. Exactly 1800 s starts none and
    // 1800.5 s starts one, so the limit itself is excluded. The short pause after a long one shows
    // that each pause is measured from its own start.
    const std::vector<std::pair<double, int>> pauses = {{1800, 0}, {1800.5, 1}, {10, 0}, {86400, 1}};
    for (const auto& [seconds, sessions] : pauses) {
        // The recorder adds up across rounds, so it is emptied before each pause.
        actions.Clear();
        engine::Engine::SendApplicationPause(true);
        Wait(seconds);
        engine::Engine::SendApplicationPause(false);
        EXPECT_EQ(actions.Count(A::SessionStart), sessions) << seconds;
    }
}

TEST_F(GameEventsManagerTest, ResumeWithoutARecordedPauseStartsNoSession) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    Publish(A::None);
    world.Step(1);
    actions.Clear();
    // Longer than the 1800 s limit, so only the absence of a recorded pause can explain that no
    // session starts.
    Wait(5000);
    engine::Engine::SendApplicationPause(false);
    EXPECT_EQ(actions.Count(A::SessionStart), 0);
}
