// Object lifecycle: wake, start, enable, update order, destroy timing, application notifications
// and failing updates.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Object;

namespace {

// Outlives each fixture, so entries from one test would reach the next if SetUp did not clear it.
std::vector<std::string> journal;

// Writes each callback it receives to the journal as tag.callback, so one comparison checks both
// which callbacks ran and their order across several objects.
class Probe : public engine::Behaviour {
public:
    explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
    // Read after Update has been noted, so a failing probe still leaves its Update entry before it
    // throws.
    bool updateThrows = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        Note("Update");
        if (updateThrows)
            throw std::runtime_error("boom");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { journal.push_back(tag_ + "." + what); }
    std::string tag_;
};

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Empties the journal as it reads it, so each expectation covers just what happened since the
    // previous call. Tests also call it without using the result, to discard entries from their
    // setup.
    Journal Take()
    {
        Journal j = journal;
        journal.clear();
        return j;
    }
    engine::testing::World world;
};

TEST_F(LifecycleTest, ActiveObjectWakesOnAddAndStartsBeforeFirstUpdate)
{
    auto* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    // Both callbacks run inside AddComponent, before any frame; Start is held back until the first
    // step.
    EXPECT_EQ(Take(), (Journal{"p.Awake", "p.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (Journal{"p.Start", "p.Update", "p.LateUpdate"}));
    world.Step();
    EXPECT_EQ(Take(), (Journal{"p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedParentFirst)
{
    auto* parent = GameObject::Create("Parent");
    // Switched off before the probe is added, since adding it to an active object would wake it at
    // once.
    parent->SetActive(false);
    parent->AddComponent<Probe>("parent");
    auto* child = GameObject::Create("Child", parent->GetTransform());
    child->AddComponent<Probe>("child");
    world.Step();
    EXPECT_TRUE(Take().empty());
    // The child's own flag was not touched; it is inactive because its parent is.
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    world.Step();
    // Each phase goes through both probes before the next begins, so every Start comes ahead of
    // the first Update.
    EXPECT_EQ(Take(), (Journal{"parent.Start", "child.Start", "parent.Update", "child.Update", "parent.LateUpdate",
                               "child.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"parent.OnDisable", "child.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"parent.OnEnable", "child.OnEnable"})) << "Awake and Start run once";
    world.Step();
    EXPECT_EQ(Take(), (Journal{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated)
{
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    // The object is inactive at this point, so the probe is disabled before it has had a chance to
    // wake.
    p->SetEnabled(false);
    go->SetActive(true);
    // Waking depends on the object being active, while OnEnable also needs the behaviour to be
    // enabled.
    EXPECT_EQ(Take(), (Journal{"p.Awake"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"p.OnEnable"}));
    world.Step();
    // Start was still owed from the frames spent disabled, and it runs in the first frame after
    // enabling.
    EXPECT_EQ(Take(), (Journal{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndRefTurnsNull)
{
    auto* go = GameObject::Create("A");
    auto* child = GameObject::Create("Child", go->GetTransform());
    child->AddComponent<Probe>("child");
    // These references do not keep their objects alive; they test false once the target is
    // destroyed, even though the variables themselves are left alone.
    engine::Ref<GameObject> ref = go;
    engine::Ref<Probe> probe = child->GetComponent<Probe>();
    world.Step();
    Take();

    Object::Destroy(go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(Take().empty());
    world.Step();
    // The doomed child still gets a full frame of updates, and its teardown follows LateUpdate. It
    // goes because its parent was destroyed.
    EXPECT_EQ(Take(), (Journal{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateActsAtOnceAndSkipsOnDestroyOfSleepers)
{
    auto* awake = GameObject::Create("Awake");
    awake->AddComponent<Probe>("awake");
    auto* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>("sleeper");
    Take();
    Object::DestroyImmediate(awake);
    // The sleeper was inactive from before its probe was added, so Awake never ran and there is no
    // OnDisable or OnDestroy to pair with it.
    Object::DestroyImmediate(sleeper);
    EXPECT_EQ(Take(), (Journal{"awake.OnDisable", "awake.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Awake"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject)
{
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    engine::Ref<Probe> ref = p;
    Take();
    // Destroying a component is checked after a step, as its removal also belongs to the frame's
    // end.
    Object::Destroy(p);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, ApplicationNotificationsReachAwakenedBehaviours)
{
    GameObject::Create("A")->AddComponent<Probe>();
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<Probe>("off");
    Take();
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationFocus(false);
    engine::Engine::SendApplicationQuit();
    // The probe on the inactive object has not woken, so none of the three notifications reach it.
    EXPECT_EQ(Take(), (Journal{"p.Pause(true)", "p.Focus(false)", "p.Quit"}));
}

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheOthersStillRun)
{
    // The failing probe is created before the healthy one, so the test shows that its exception
    // does not cut the update pass short.
    GameObject::Create("A")->AddComponent<Probe>("a")->updateThrows = true;
    GameObject::Create("B")->AddComponent<Probe>("b");
    world.Step();
    Journal j = Take();
    // Searches for one entry instead of comparing the whole journal, which leaves open how the
    // failing probe is treated after its exception.
    EXPECT_NE(std::find(j.begin(), j.end(), "b.Update"), j.end());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "boom"));
}

TEST_F(LifecycleTest, FramePhasesRunInOrder)
{
    GameObject::Create("A")->AddComponent<Probe>();
    world.Step();
    Take();
    // Each system writes its phase's name into the same journal as the probe, which places the
    // phases relative to Update and LateUpdate. The phase is captured by value because the loop
    // variable is gone by the time the system runs.
    for (auto phase : {engine::FramePhase::Input, engine::FramePhase::Layout, engine::FramePhase::Render,
                       engine::FramePhase::EndOfFrame})
        engine::Engine::AddSystem(phase, [phase] { journal.push_back(engine::ToString(phase)); });
    world.Step();
    // Input comes ahead of Update so behaviours can see that frame's input, and Layout and Render
    // follow LateUpdate.
    EXPECT_EQ(Take(), (Journal{"Input", "p.Update", "p.LateUpdate", "Layout", "Render", "EndOfFrame"}));
}

} // namespace
