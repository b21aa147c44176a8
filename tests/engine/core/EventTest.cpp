// Events: listener identity, changes made during an invoke, and listeners of destroyed objects.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Shared by the tests in this file and written by their listeners; the order of entries is the
// order of the calls.
std::vector<std::string> calls;

struct Listener {
    std::string name;
    void On(int v) { calls.push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { calls.push_back(name + " other:" + std::to_string(v)); }
};

// Adds nothing of its own: it lets a listener be registered with a derived owner and a member
// function of its base.
struct Derived : Listener {};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(EventTest, OwnerAndMemberListenersCompareEqual)
{
    engine::Event<int> ev;
    Listener a{"a"}, b{"b"};
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Add(&a, &Listener::Other);
    // A listener is matched by owner and member function together, so a's Other and b's On both
    // stay.
    ev.Remove(&a, &Listener::On); // only a.On goes
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "a other:1"}));

    calls.clear();
    ev.Remove(&b, &Listener::On);
    // Adding again puts b at the back, which is why it now follows a's Other in the result.
    ev.Add(&b, &Listener::On); // remove-then-add keeps one
    ev.Remove(&b, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a other:2", "b:2"}));

    Derived d;
    d.name = "d";
    ev.Add(&d, &Listener::On);
    ev.Remove(&d, &Listener::On);
    // The two left are a's Other and b's On; the derived owner must match on removal just as it
    // did when added.
    EXPECT_EQ(ev.Count(), 2);
}

TEST_F(EventTest, ChangesDuringInvokeTakeEffectFromTheNextInvoke)
{
    engine::Event<int> ev;
    Listener late{"late"};
    // Declared before the first listener so that the lambda can capture it by reference; its real
    // value arrives with the second Add.
    engine::Event<int>::Token second = 0;
    ev.Add([&](int v) {
        calls.push_back("first:" + std::to_string(v));
        ev.Remove(second);
        ev.Add(&late, &Listener::On);
    });
    second = ev.Add([](int v) { calls.push_back("second:" + std::to_string(v)); });
    // The second listener is removed while this invoke runs and is still called, whereas late is
    // added and is not.
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:1"}));
    calls.clear();
    // The first listener adds late once more here, but only the earlier registration is called, so
    // late:2 appears once.
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:2", "late:2"}))
        << "the listener added during the first call is called from the next one";
}

TEST_F(EventTest, ListenersOfDestroyedObjectsAreDropped)
{
    engine::testing::World world;
    struct Owner : engine::Behaviour {
        void On(int v) { calls.push_back("owner:" + std::to_string(v)); }
    };
    engine::Event<int> ev;
    auto* go = engine::GameObject::Create("Owner");
    auto* owner = go->AddComponent<Owner>();
    ev.Add(owner, &Owner::On);
    // A lambda has no owner of its own, so passing one ties its lifetime to that object.
    ev.Add(owner, [](int v) { calls.push_back("lambda:" + std::to_string(v)); });
    ev.Invoke(1);
    engine::Object::DestroyImmediate(go);
    // Both listeners hang on the destroyed component, so this invoke must add nothing to the list.
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"owner:1", "lambda:1"}));
    EXPECT_TRUE(ev.Empty());
}

} // namespace
