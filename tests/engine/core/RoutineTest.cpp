// Routines: scaled and real-time waits, nesting, frame order, stopping with their behaviour, and
// failures.
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Routine;

namespace {

// Holds the routines under test, each of which writes to the log around its waits, so the log
// shows how far a routine got and in what order.
class Runner : public engine::Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;
    bool logLate = false;

    Routine Scaled(float seconds)
    {
        co_await engine::WaitForSeconds(seconds);
        log.push_back("scaled");
    }
    Routine Realtime(float seconds)
    {
        co_await engine::WaitForSecondsRealtime(seconds);
        log.push_back("realtime");
    }
    // Logs before each wait, so the first entry appears without any frame passing, and a count of
    // 2 needs two more frames to reach the last line.
    Routine Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            log.push_back("frame " + std::to_string(engine::Time::FrameCount()));
            co_await engine::NextFrame();
        }
        log.push_back("frames done");
    }
    Routine Inner(std::string name)
    {
        log.push_back(name + " in");
        co_await engine::NextFrame();
        log.push_back(name + " out");
    }
    Routine Outer()
    {
        log.push_back("outer start");
        co_await Inner("a");
        co_await Inner("b");
        log.push_back("outer end");
    }
    Routine UntilFlag()
    {
        // The condition reads the member through this, so the routine must not be resumed once its
        // behaviour is gone.
        co_await engine::WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    // With g++ 12 a lambda that owns values must not be written inside the co_await itself.
    static Routine Shared(std::shared_ptr<int> counter, std::vector<std::string>* out)
    {
        // The condition holds its own copy of the pointer, and ready is a local of the routine, so
        // that copy lives until the routine's state is freed.
        auto ready = engine::WaitUntil([counter] { return *counter > 0; });
        co_await ready;
        out->push_back("shared " + std::to_string(counter.use_count()));
    }
    Routine EndOfFrame()
    {
        co_await engine::WaitForEndOfFrame();
        log.push_back("end of frame");
    }
    Routine Failing()
    {
        co_await engine::NextFrame();
        throw std::runtime_error("routine broke");
    }
    // The exception from the inner routine comes out of the co_await and ends this one too, so the
    // line after it is skipped.
    Routine NestedFailing()
    {
        co_await Failing();
        log.push_back("not reached");
    }

protected:
    void LateUpdate() override
    {
        // Marks where LateUpdate falls in a frame; off by default so that other tests get only the
        // routines' entries.
        if (logLate)
            log.push_back("late");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Declared after the world because members are built in order and the object needs a world to
    // live in.
    Runner* runner = GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, ScaledWaitHoldsWhileTimeScaleIsZeroRealtimeWaitDoesNot)
{
    runner->StartCoroutine(runner->Scaled(0.5f));
    runner->StartCoroutine(runner->Realtime(0.5f));
    engine::Time::SetTimeScale(0.0f);
    // Two seconds pass, but scaled time stands still, so only the real-time wait of half a second
    // can end.
    world.Advance(2.0);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"realtime"}));
    engine::Time::SetTimeScale(1.0f);
    // The scaled wait has gathered 0.45 of its 0.5 seconds here; the next 0.05 completes it.
    world.Advance(0.45);
    EXPECT_EQ(runner->log.size(), 1u);
    world.Advance(0.05);
    EXPECT_EQ(runner->log.back(), "scaled");
}

TEST_F(RoutineTest, ScaledWaitEndsAfterItsTimeAtHalfSpeed)
{
    engine::Time::SetTimeScale(0.5f);
    runner->StartCoroutine(runner->Scaled(0.5f));
    // At half speed this is 0.475 scaled seconds, just short of 0.5; the remaining 0.05 adds the
    // missing 0.025.
    world.Advance(0.95);
    EXPECT_TRUE(runner->log.empty());
    world.Advance(0.05);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"scaled"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWaitThenOncePerFrame)
{
    // Moves the frame count to 1, so the routine's first entry is told apart from a count still at
    // zero.
    world.Step();
    runner->logLate = true;
    runner->StartCoroutine(runner->Frames(2));
    ASSERT_EQ(runner->log, (std::vector<std::string>{"frame 1"}));
    runner->log.clear();
    world.Step();
    world.Step();
    // In each frame the routine resumes before LateUpdate, so its entry comes ahead of the late
    // one.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame 2", "late", "frames done", "late"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn)
{
    auto handle = runner->StartCoroutine(runner->Outer());
    // Each inner routine waits one frame, so three steps are enough for both to finish and the
    // caller after them.
    world.Step(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer start", "a in", "a out", "b in", "b out", "outer end"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndWaitForEndOfFrameFollowsLateUpdate)
{
    runner->logLate = true;
    runner->StartCoroutine(runner->UntilFlag());
    runner->StartCoroutine(runner->EndOfFrame());
    world.Step();
    // The flag is still false, so that routine stays silent, while the other resumes after
    // LateUpdate of the same frame.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"late", "end of frame"}));
    runner->flag = true;
    world.Step();
    EXPECT_EQ(runner->log.back(), "late");
    // Index 2 is the first entry of the second frame, so the condition was met before that frame's
    // LateUpdate.
    EXPECT_EQ(runner->log[2], "flag");
}

TEST_F(RoutineTest, RoutinesStopWhenTheBehaviourIsDisabledDeactivatedOrStopped)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing, which lets them convert to plain function pointers;
        // each ignores the handle unless it needs it.
        void (*stop)(Runner*, engine::Coroutine);
    };
    const Case cases[] = {
        {"disabled", [](Runner* r, engine::Coroutine) { r->SetEnabled(false); }},
        {"deactivated", [](Runner* r, engine::Coroutine) { r->GetGameObject()->SetActive(false); }},
        {"stopped", [](Runner* r, engine::Coroutine h) { r->StopCoroutine(h); }},
        {"stopped all", [](Runner* r, engine::Coroutine) { r->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        auto* r = GameObject::Create(c.name)->AddComponent<Runner>();
        auto h = r->StartCoroutine(r->Scaled(0.1f));
        c.stop(r, h);
        EXPECT_FALSE(h.IsRunning()) << c.name;
        // Switching everything back on must not revive a stopped routine, so the world then runs
        // well past its 0.1 second wait.
        r->SetEnabled(true);
        r->GetGameObject()->SetActive(true);
        world.Advance(0.5);
        EXPECT_TRUE(std::find(r->log.begin(), r->log.end(), "scaled") == r->log.end()) << c.name;
    }
}

TEST_F(RoutineTest, AWaitOwningSharedStateKeepsItAliveUntilTheRoutineEnds)
{
    auto counter = std::make_shared<int>(0);
    // The routine takes its own copy of the pointer, and its condition takes another, while the
    // test keeps the original.
    runner->StartCoroutine(Runner::Shared(counter, &runner->log));
    world.Step();
    EXPECT_TRUE(runner->log.empty());
    *counter = 1;
    world.Step();
    ASSERT_EQ(runner->log.size(), 1u);
    world.Step();
    // The one remaining owner is the local above, which shows that the routine's parameter and the
    // copy in its condition were both released.
    EXPECT_EQ(counter.use_count(), 1) << "every copy went with the finished routine";
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsItsCaller)
{
    auto h = runner->StartCoroutine(runner->NestedFailing());
    // The inner routine throws when it resumes after its one-frame wait, so two steps are enough
    // for the failure to reach its caller.
    world.Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "routine broke"));
    EXPECT_TRUE(std::find(runner->log.begin(), runner->log.end(), "not reached") == runner->log.end());
}

TEST_F(RoutineTest, InactiveBehaviourStartsNothing)
{
    runner->GetGameObject()->SetActive(false);
    auto h = runner->StartCoroutine(runner->Frames(1));
    EXPECT_FALSE(h.IsRunning());
    // Frames logs before its first wait, so an empty log shows that its body did not run at all.
    EXPECT_TRUE(runner->log.empty());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Coroutine couldn't be started"));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines)
{
    auto h = runner->StartCoroutine(runner->Scaled(0.2f));
    // Destruction waits for the frame's end, so the handle is checked only after a step.
    engine::Object::Destroy(runner->GetGameObject());
    world.Step();
    EXPECT_FALSE(h.IsRunning());
    world.Advance(0.5); // must not resume into a destroyed behaviour
}

} // namespace
