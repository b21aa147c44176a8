// Tween and animation helpers: fades, safe kills, counting labels, event handlers, gone animators
// and cloned children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "foundation/ui/AnimatorExt.h"
#include "foundation/ui/BaseScreenManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"
#include "foundation/ui/TweenersExtensions.h"

using namespace Vantor;
using namespace Vantor::UI;

namespace {

// Checks helpers for fades, tween handles, counting labels, animation events and cloned children,
// each on small objects made for the test. SetUp creates the canvas group that the fade tests work
// on. Tweens move only when the world is stepped or when SafeKill completes them, so callbacks and
// values are compared before and after such a step.
class TweenUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { group = engine::GameObject::CreateUI("Group")->AddComponent<engine::CanvasGroup>(); }

    Testing::UiWorld world;
    engine::CanvasGroup* group = nullptr;
};

}  // namespace

TEST_F(TweenUtilitiesTest, AFadeOutKeepsTakingTouchesUntilItEnds) {
    int done = 0;
    CanvasGroupAdvancedMethods::Hide(group, 0.3f, true, [&] { ++done; });
    // The fade lasts 0.3 s: at 0.2 s the group is still active, at 0.35 s it is off and the
    // callback has run once.
    world.Advance(0.2);
    EXPECT_TRUE(CanvasGroupAdvancedMethods::IsActive(group));
    world.Advance(0.15);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(done, 1);

    // With false the group becomes visible but does not take input again, so Interactable stays as
    // Hide left it. A null callback is accepted.
    CanvasGroupAdvancedMethods::Show(group, 0.3f, false, nullptr);
    world.Advance(0.35);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(group->Interactable());
}

TEST_F(TweenUtilitiesTest, SafeKillStopsOrCompletesOnceAndAcceptsDeadHandles) {
    int done = 0;
    engine::Tween fade = CanvasGroupAdvancedMethods::Hide(group, 1.0f, true, [&] { ++done; });
    world.Step(3);
    // With false the tween stops where it is: the alpha keeps its value and the callback is not
    // run.
    SequenceExtensions::SafeKill(fade, false);
    // This wait is longer than the whole fade, so a tween that was still alive would have finished
    // by now.
    world.Advance(1.2);
    EXPECT_EQ(done, 0);
    EXPECT_GT(group->Alpha(), 0.0f);
    SequenceExtensions::SafeKill(fade, true);  // already dead: nothing
    EXPECT_EQ(done, 0);

    fade = CanvasGroupAdvancedMethods::Hide(group, 1.0f, true, [&] { ++done; });
    world.Step(2);
    // With true the tween jumps to its end within the call: the alpha is 0 and the callback has
    // run without another frame.
    SequenceExtensions::SafeKill(fade, true);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(SequenceExtensions::IfSafeActive(fade));
    // A default-made handle belongs to no tween; both helpers must accept it.
    engine::Sequence none;
    SequenceExtensions::SafeKill(none, true);
    EXPECT_FALSE(SequenceExtensions::IfSafeActive(none));
}

TEST_F(TweenUtilitiesTest, ANumberCountsIntoALabel) {
    auto* label = engine::GameObject::CreateUI("Coins")->AddComponent<engine::Text>();
    TweenersExtensions::DoNumberText(label, 0, 100, 1.0f);
    world.Step(2);
    // Two frames into a count of 1 s the label holds a whole number near the start; other text
    // would make stoi throw.
    EXPECT_LT(std::stoi(label->GetText()), 10);
    world.Advance(1.1);
    // After the full time the label must show exactly the target, with no rounding left over.
    EXPECT_EQ(label->GetText(), "100");
}

TEST_F(TweenUtilitiesTest, AnimationEventHandlersChainOrReplace) {
    auto* receiver = engine::GameObject::Create("Animated")->AddComponent<Extensions::AnimatorEventReceiver>();
    std::vector<std::string> log;
    receiver->onEvent.Add(engine::Event<const std::string&>::Function([&](const std::string& e) { log.push_back("event " + e); }));
    receiver->AddHandler("hit", [&] { log.push_back("a"); }, false);
    // With true the handler is added behind "a"; with false, as for "c" below, it replaces all
    // handlers of that name.
    receiver->AddHandler("hit", [&] { log.push_back("b"); }, true);
    receiver->Invoke("hit");
    receiver->Invoke("other");
    // Handlers run before onEvent, and onEvent is raised even for "other", which has no handler.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "event hit", "event other"}));
    log.clear();
    receiver->AddHandler("hit", [&] { log.push_back("c"); }, false);
    receiver->Invoke("hit");
    EXPECT_EQ(log, (std::vector<std::string>{"c", "event hit"}));
}

TEST_F(TweenUtilitiesTest, AParameterForAGoneAnimatorIsDroppedQuietly) {
    auto* go = engine::GameObject::Create("Animator");
    auto* animator = go->AddComponent<engine::Animator>();  // no controller: never ready
    Extensions::AnimatorExt::SetBoolSafe(animator, "open", true);
    // The object goes away immediately, while the parameter still waits for an animator that was
    // never ready.
    engine::Object::DestroyImmediate(go);
    // The wait gives the pending parameter time to run into the missing animator, which must not
    // log an error.
    world.Advance(3.5);
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 0);
}

TEST_F(TweenUtilitiesTest, CloneChildrensLeavesTheRequiredActiveCopiesAndOneSpare) {
    auto* list = engine::GameObject::CreateUI("List");
    auto* cell = engine::GameObject::CreateUI("Cell", list->GetTransform());
    // Copies of the cell are made by this builder. It names them all "Cell", so the numbers in the
    // names below are added by the cloning.
    cell->SetBuilder([](engine::Transform* parent) { return engine::GameObject::CreateUI("Cell", parent); });
    auto cells = BaseScreenManager::CloneChildrensGO(list->GetTransform(), 3);
    EXPECT_EQ(cells.size(), 3u);
    // The original cell is the spare: it stays as a fourth child but is not among the three
    // returned.
    EXPECT_EQ(list->GetTransform()->ChildCount(), 4);
    std::vector<std::string> names;
    for (auto* child : BaseScreenManager::GetSortedChildrens(list->GetTransform(), false))
        names.push_back(child->GetGameObject()->Name());
    // The padded numbers make the order by name the same as the order by number, and the bare
    // "Cell" comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"Cell", "Cell (000)", "Cell (001)", "Cell (002)"}));

    cells = BaseScreenManager::CloneChildrensGO(list->GetTransform(), 1);
    EXPECT_EQ(cells.size(), 1u);
    // Asking for fewer removes the surplus copies within the call: four children become two, the
    // original and one copy.
    EXPECT_EQ(list->GetTransform()->ChildCount(), 2);

    // Typed children come sorted by their objects' names, case first ignored, only those with T.
    auto* rows = engine::GameObject::CreateUI("Rows");
    for (const char* name : {"b", "C", "a", "B"}) {
        auto* row = engine::GameObject::CreateUI(name, rows->GetTransform());
        // "C" gets no canvas group, so the typed lookup must leave it out.
        if (std::string(name) != "C") row->AddComponent<engine::CanvasGroup>();
    }
    names.clear();
    for (auto* row : BaseScreenManager::GetSortedChildrensType<engine::CanvasGroup>(rows->GetTransform(), false))
        names.push_back(row->GetGameObject()->Name());
    // "B" and "b" are equal when case is ignored; the tie puts the capital first, although "b" was
    // created earlier.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "B", "b"}));
}
