// The coroutine executor: delays, destroyed targets, scene routines, the main-thread queue and its
// hand-off from other threads, and scene events.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "FoundationWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/MonoBehaviourManager.h"

using namespace Vantor;

namespace {
class CoroutineExecutorTest : public ::testing::Test {
protected:
    // The engine runs for as long as this member lives, and each test gets a fixture, and so a
    // world, of its own.
    Testing::FoundationWorld world;
    std::vector<std::string> ran;
    // The name is captured by value because the action runs frames later, when the argument is
    // long gone. The order of entries in ran is the order in which the actions ran.
    CoroutineExecutor::Action Mark(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};
}  // namespace

TEST_F(CoroutineExecutorTest, ZeroAndNegativeDelaysWaitOneFrame) {
    CoroutineExecutor::Perform(Mark("zero"), 0.0f);
    CoroutineExecutor::Perform(Mark("negative"), -1.0f);
    // Even a zero delay must not run the action inside the call to Perform.
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "CoroutineExecutor: Perform: negative delay"));
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "negative"}));
}

TEST_F(CoroutineExecutorTest, DelayedActionsWaitScaledTimeAndSkipDestroyedTargets) {
    engine::GameObject* kept = engine::GameObject::Create("kept");
    engine::GameObject* doomed = engine::GameObject::Create("doomed");
    CoroutineExecutor::Perform(Mark("kept"), 2.0f, kept);
    CoroutineExecutor::Perform(Mark("doomed"), 2.0f, doomed);
    world.Advance(1.0);
    // The target was alive when the action was scheduled and dies halfway, so checking it only at
    // the start of the wait would not be enough.
    engine::Object::Destroy(doomed);
    world.Advance(0.9);
    // 1.9 seconds have passed, just short of the delay of 2; the next step brings the total to
    // 2.1.
    EXPECT_TRUE(ran.empty());
    world.Advance(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

TEST_F(CoroutineExecutorTest, SceneRoutinesStopWhenTheirSceneUnloads) {
    engine::SceneManager::Register("Level", 22, [](engine::Scene) { engine::GameObject::Create("anchor"); });
    engine::SceneManager::Register("Other", 10, [](engine::Scene) {});
    engine::SceneManager::LoadScene("Level", engine::LoadSceneMode::Single);
    engine::GameObject* anchor = engine::GameObject::Find("anchor");
    ASSERT_NE(anchor, nullptr);
    // The anchor ties this action to the Level scene. The one below has no target and must survive
    // the change of scene.
    CoroutineExecutor::Perform(Mark("scene"), 2.0f, anchor);
    CoroutineExecutor::Perform(Mark("process"), 2.0f);
    world.Advance(1.0);
    engine::SceneManager::LoadScene("Other", engine::LoadSceneMode::Single);
    // Three seconds in total, so both actions would be due by now if the first had not been
    // stopped.
    world.Advance(2.0);
    EXPECT_EQ(ran, std::vector<std::string>{"process"});
}

TEST_F(CoroutineExecutorTest, MainThreadQueueRunsPostedActionsInOrderNextFrame) {
    CoroutineExecutor::Instance();  // the queue drains in the executor's frame
    std::thread worker([this] {
        CoroutineExecutor::RunOnMainThread(Mark("first"));
        // The exception must end up in the log and not keep the later actions from running; a null
        // action must not stop them either.
        CoroutineExecutor::RunOnMainThread([] { throw std::runtime_error("broken callback"); });
        CoroutineExecutor::RunOnMainThread(nullptr);
        CoroutineExecutor::RunOnMainThread([this] {
            ran.push_back("second");
            // An action posted by a running one waits for the next frame, so one that keeps
            // posting itself cannot hold a frame for ever.
            CoroutineExecutor::RunOnMainThread(Mark("posted while running"));
        });
    });
    // Once joined, everything is in the queue, and the empty list shows that posting ran nothing
    // on the worker.
    worker.join();
    EXPECT_TRUE(ran.empty());
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "broken callback"));
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted while running"}));
    world.Step(1);
    EXPECT_EQ(ran.size(), 3u);  // nothing runs twice
}

TEST_F(CoroutineExecutorTest, ASecondThreadHandsActionsOverWhileTheMainThreadRunsFrames) {
    CoroutineExecutor::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    constexpr int Count = 2000;
    // This list and the flag below need no lock, because the actions that touch them are meant to
    // run on the main thread alone.
    std::vector<int> order;
    bool offTheMainThread = false;
    // Atomic because the worker sets it while the main thread polls it.
    std::atomic<bool> posted{false};
    std::thread worker([&] {
        for (int i = 0; i < Count; ++i)
            CoroutineExecutor::RunOnMainThread([&, i] {
                offTheMainThread = offTheMainThread || std::this_thread::get_id() != mainThread;
                order.push_back(i);
            });
        posted = true;
    });
    while (!posted) world.Step();  // frames drain the queue while the worker fills it
    worker.join();
    // The worker may have posted its last actions after the loop's final drain, so one more frame
    // is needed to collect them.
    world.Step();
    EXPECT_FALSE(offTheMainThread);
    // Has to stop the test on a mismatch, since the loop below indexes up to Count.
    ASSERT_EQ(order.size(), static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) ASSERT_EQ(order[i], i);
}

// Does without the fixture because it needs two worlds, one after the other.
TEST(CoroutineExecutorQueueTest, ActionsLeftWhenTheEngineStopsNeverRunInTheNextRun) {
    bool ran = false;
    {
        Testing::FoundationWorld world;
        CoroutineExecutor::Instance();
        std::thread worker([&] { CoroutineExecutor::RunOnMainThread([&] { ran = true; }); });
        worker.join();
    }  // stopped before a frame drained it
    Testing::FoundationWorld world;
    // The executor must exist again in the second run; without it nothing would drain the queue
    // and the check would prove nothing.
    CoroutineExecutor::Instance();
    world.Step(2);
    EXPECT_FALSE(ran);
}

TEST_F(CoroutineExecutorTest, SceneEventsReportTheLoadModeAndReachTheBus) {
    engine::SceneManager::Register("Base", 10, [](engine::Scene) {});
    engine::SceneManager::Register("Extra", 11, [](engine::Scene) {});
    MonoBehaviourManager* manager = MonoBehaviourManager::Instance();
    std::vector<std::pair<std::string, engine::LoadSceneMode>> unloaded;
    manager->onSceneUnloaded.Add(engine::Event<engine::Scene, engine::LoadSceneMode>::Function(
        [&](engine::Scene scene, engine::LoadSceneMode mode) { unloaded.emplace_back(scene.Name(), mode); }));
    engine::SceneManager::LoadScene("Base", engine::LoadSceneMode::Single);   // unloads a scene never seen loaded
    engine::SceneManager::LoadScene("Extra", engine::LoadSceneMode::Additive);
    engine::SceneManager::UnloadSceneAsync("Extra");
    // The asynchronous unload needs frames to finish before its event can be checked.
    world.Step(2);
    ASSERT_GE(unloaded.size(), 2u);
    EXPECT_EQ(unloaded.front().second, engine::LoadSceneMode::Single);
    // An unload reports the mode its scene was loaded with, hence Additive for Extra.
    EXPECT_EQ(unloaded.back(), (std::pair<std::string, engine::LoadSceneMode>{"Extra", engine::LoadSceneMode::Additive}));
    EXPECT_TRUE(world.HasLog("MonoBehaviourManager -> OnSceneUnloaded -> scene = 'Extra'"));
    EXPECT_TRUE(world.HasLog("GameEventsManager -> LogActionHandler -> action = 'App_SceneUnloaded'"));
}
