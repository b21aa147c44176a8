// Animator states, triggers, exit times, cross-fades and animation events, and refused malformed
// controllers.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Event times are fractions of the state's length, while curve keys are in seconds. "Opened" at
// 1.0 thus fires at the end of the half-second Opening state, just where the lid's curve reaches
// its key at 0.5. The second transition has no condition and relies on its exit time alone. "Open"
// names both a trigger and a state.
const char* kController = R"({
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Count", "type": "Int", "default": 2}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true, "events": [{"time": 0.5, "name": "Tick"}]},
    {"name": "Opening", "length": 0.5,
     "curves": [{"path": "Lid", "property": "scale", "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [2, 2, 1]}]}],
     "events": [{"time": 1.0, "name": "Opened"}]},
    {"name": "Open", "length": 1.0}
  ],
  "transitions": [
    {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]},
    {"from": "Opening", "to": "Open", "hasExitTime": true, "exitTime": 1.0}
  ]
})";

// Keeps the names in the order received, so a test can check both which events came and how often.
// The animator reaches it through the interface on the same game object.
class EventLog : public Behaviour, public IAnimationEventReceiver
{
public:
    std::vector<std::string> names;
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

// Plain pointers to the objects made by Make; the struct owns none of them. They are of use only
// while the test's world lives.
struct Chest
{
    Animator* animator;
    EventLog* log;
    Transform* lid;
};

// Needs a world to exist already, so each test creates one first. The child must be called "Lid",
// because the Opening curve finds its target by that path. The event log is added after the
// controller is set and still receives events.
Chest Make()
{
    auto* go = GameObject::Create("Chest");
    auto* lid = GameObject::Create("Lid", go->GetTransform());
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(kController), "Chest"));
    return {animator, go->AddComponent<EventLog>(), lid->GetTransform()};
}

} // namespace

// Idle loops every second with its event halfway. The clock stands at 0.45, before the event, then
// 0.55, just after it, then 0.85, with nothing new, and finally 1.55, past the second crossing at
// 1.5.
TEST(Animator, EventFiresOnceEachTimeItsNormalizedTimeIsCrossed)
{
    engine::testing::World world;
    Chest s = Make();
    world.Advance(0.45);
    EXPECT_TRUE(s.log->names.empty());
    world.Advance(0.1);
    EXPECT_EQ(s.log->names, std::vector<std::string>{"Tick"});
    world.Advance(0.3);
    EXPECT_EQ(s.log->names.size(), 1u);
    world.Advance(0.7);  // the loop comes round again
    EXPECT_EQ(s.log->names, (std::vector<std::string>{"Tick", "Tick"}));
}

TEST(Animator, TriggerMovesToItsStateAndExitTimeMovesOn)
{
    engine::testing::World world;
    Chest s = Make();
    world.Step();
    EXPECT_TRUE(s.animator->IsInitialized());
    EXPECT_TRUE(s.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(s.animator->GetInteger("Count"), 2);

    s.animator->SetTrigger("Open");
    // The transition has no duration, so a single step is enough to leave Idle. Taking it also
    // resets the trigger, which GetBool can read like a bool.
    world.Step();
    EXPECT_TRUE(s.animator->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
    EXPECT_FALSE(s.animator->GetBool("Open"));  // used up
    // A quarter of a second is halfway through Opening, so the scale lies halfway from 1 to 2. The
    // tolerance covers the frame steps.
    world.Advance(0.25);
    EXPECT_NEAR(s.lid->LocalScale().x, 1.5f, 0.05f);
    // 0.25 + 0.3 = 0.55 seconds is past the state's half second, so the exit time moves on without
    // any trigger.
    world.Advance(0.3);
    EXPECT_TRUE(s.animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // The Open state has no curve for the lid, so the scale stays exactly at the last key. Leaving
    // Opening must therefore apply its end pose first.
    EXPECT_EQ(s.lid->LocalScale().x, 2.0f);
    // Idle was left long before its halfway point, so no "Tick" appears. "Opened" sits at the very
    // end of its state and must not be lost when the transition is taken there.
    EXPECT_EQ(s.log->names, std::vector<std::string>{"Opened"});
}

TEST(Animator, PlayJumpsToAStateAtANormalizedTime)
{
    engine::testing::World world;
    Chest s = Make();
    std::vector<std::string> heard;
    // Events also reach subscribers of `onEvent`, a second route beside the component interface.
    s.animator->onEvent.Add([&](const std::string& n) { heard.push_back(n); });
    // Play applies the pose at once, as the scale is checked with no step between. Normalized 0.5
    // is 0.25 seconds into Opening, leaving another 0.25 until "Opened".
    s.animator->Play("Opening", -1, 0.5f);
    EXPECT_NEAR(s.lid->LocalScale().x, 1.5f, 0.001f);
    world.Advance(0.3);
    EXPECT_EQ(heard, std::vector<std::string>{"Opened"});
    s.animator->SetEnabled(false);
    s.animator->Play("Idle", -1, 0.4f);
    // An enabled animator would have gone from 0.4 to about 0.9 in this half second.
    world.Advance(0.5);
    EXPECT_EQ(s.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);  // disabled: no time passes
}

TEST(AnimatorController, MalformedAssetsAreRefused)
{
    // FromJson reports bad data by throwing. Here the transition names a state that is not in the
    // list; below, a curve names a property the animator cannot drive.
    EXPECT_THROW(AnimatorController::FromJson(nlohmann::json::parse(
                                                  R"({"states":[{"name":"A"}],"transitions":[{"to":"Missing"}]})"),
                                              "x"),
                 std::exception);
    EXPECT_THROW(AnimatorController::FromJson(
                     nlohmann::json::parse(R"({"states":[{"name":"A","curves":[{"property":"wobble","keys":[]}]}]})"), "x"),
                 std::exception);
    engine::testing::World world;
    // Load answers a missing asset with null and an error naming it, not with an exception. The
    // world is needed to collect that log.
    EXPECT_EQ(AnimatorController::Load("Animators/DoesNotExist"), nullptr);
    EXPECT_TRUE(world.HasLog(LogType::Error, "Animators/DoesNotExist"));
}

TEST(Animator, TransitionWithADurationCrossFadesAndThenLetsTheOldStateGo)
{
    engine::testing::World world;
    auto* go = GameObject::Create("Panel");
    auto* animator = go->AddComponent<Animator>();
    auto* log = go->AddComponent<EventLog>();
    // An empty curve path means the animator's own object. Each curve has a single key and so
    // holds one position: x is 0 in Left and 100 in Right, which makes x a direct reading of the
    // blend.
    animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "defaultState": "Left",
      "states": [
        {"name": "Left", "length": 1.0, "loop": true, "events": [{"time": 0.5, "name": "LeftBeat"}],
         "curves": [{"path": "", "property": "position", "keys": [{"t": 0, "v": [0, 10, 0]}]}]},
        {"name": "Right", "length": 1.0, "loop": true,
         "curves": [{"path": "", "property": "position", "keys": [{"t": 0, "v": [100, 10, 0]}]}]}
      ],
      "transitions": [{"from": "Left", "to": "Right", "duration": 0.4,
                       "conditions": [{"parameter": "Go", "mode": "If"}]}]
    })"), "Panel"));
    world.Advance(0.3);
    EXPECT_EQ(go->GetTransform()->LocalPosition().x, 0.0f);
    animator->SetTrigger("Go");
    world.Step();
    // The target counts as the current state as soon as the fade begins, not when it ends.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Right"));
    // Half of the 0.4 second fade puts x near 50. The wide bounds allow for the step already taken
    // and for frame length.
    world.Advance(0.2);  // about halfway through the blend
    const float midway = go->GetTransform()->LocalPosition().x;
    EXPECT_GT(midway, 25.0f);
    EXPECT_LT(midway, 75.0f);
    // The weights of both states must add up to one, or a value they share would dip during the
    // fade.
    EXPECT_EQ(go->GetTransform()->LocalPosition().y, 10.0f);  // both states agree there
    // Left has played for 0.3 seconds, one step and another 0.2, just past its event at 0.5, which
    // falls inside the fade.
    EXPECT_EQ(log->names, std::vector<std::string>{"LeftBeat"});  // the left state still plays while it fades
    // 0.2 + 0.3 seconds is more than the fade takes, so only Right is left and x is exactly 100.
    world.Advance(0.3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Right"));
    EXPECT_EQ(go->GetTransform()->LocalPosition().x, 100.0f);
    world.Advance(2.0);  // the left state would have beaten twice more
    EXPECT_EQ(log->names, std::vector<std::string>{"LeftBeat"});
}
