// The hint effects on the grid: the plane's flight and the cells it opens, struck cells, animation
// events and the full-screen effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "gameplay/effects/EffectsManagerPrefab.h"
#include "gameplay/effects/HintEffectsPrefab.h"
#include "gameplay/effects/PlaneBoosterFlierEffect.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Plays hint effects on hand-placed cells and follows them in simulated time, checking when cells
// open, in what order, and that finish callbacks run once. SetUp builds one canvas with a
// controller for word effects and another for single-cell effects. A test starts an effect through
// a controller, advances the world and compares what the callbacks recorded. Both controllers keep
// used copies for later, so several tests also check that a finished copy is hidden and then
// reused.
class HintEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvasObject = engine::GameObject::CreateUI("Canvas");
        canvasObject->GetRectTransform()->SetSizeDelta({1080, 1920});
        canvasObject->AddComponent<engine::Canvas>();
        canvas = canvasObject->GetTransform();
        words = HintEffectsPrefab::BuildWordEffects(canvas);
        cells = HintEffectsPrefab::BuildCellEffects(canvas);
    }

    // Cells 100 units wide in the word effects' space, from `first` on, one cell apart.
    std::vector<UILetterCell*> Cells(int count, engine::Vector2 first, engine::Vector2 step) {
        std::vector<UILetterCell*> made;
        for (int i = 0; i < count; ++i) {
            auto* object = engine::GameObject::CreateUI("Cell", words->RootRectTransform());
            object->GetRectTransform()->SetSizeDelta({100, 100});
            // Cells(4, {0, 0}, {100, 0}) puts the cells at x = 0, 100, 200 and 300. They are
            // children of the word effects' root, so these numbers compare directly with PlaneAt.
            object->GetRectTransform()->SetAnchoredPosition(first + step * static_cast<float>(i));
            made.push_back(object->AddComponent<UILetterCell>());
        }
        return made;
    }

    engine::Vector3 PlaneAt(const BaseBoosterWordEffect* plane) const {
        // The world position is brought into the root's local space, where the cells are laid out,
        // so the canvas scale doesn't enter the expected numbers.
        return words->RootRectTransform()->InverseTransformPoint(plane->Plane()->Position());
    }

    engine::testing::World world;
    engine::Transform* canvas = nullptr;
    HintWordEffectController* words = nullptr;
    HintCellEffectController* cells = nullptr;
};

// Returns the first plane in flight under `root`, passing over idle copies, or null when none is
// flying. With two planes in the air it would not tell them apart.
BaseBoosterWordEffect* FlyingPlane(engine::Transform* root) {
    for (auto* plane : root->GetGameObject()->GetComponentsInChildren<BaseBoosterWordEffect>())
        if (plane->IsFlying()) return plane;
    return nullptr;
}

}  // namespace

TEST_F(HintEffectsTest, APlaneFliesFromThreeCellsBeforeTheWordToThreeAfterAndOpensEachCellOnce) {
    const auto word = Cells(4, {0, 0}, {100, 0});
    std::vector<std::pair<UILetterCell*, char32_t>> opened;
    int finished = 0;
    ASSERT_TRUE(words->Play(word, U"WORD", EWordDirection::Horizontal, EInventoryItem::WORD_NEXT,
                            [&](UILetterCell* cell, char32_t letter) {
                                opened.emplace_back(cell, letter);
                            },
                            [&] { ++finished; }));
    BaseBoosterWordEffect* plane = FlyingPlane(words->RootRectTransform());
    ASSERT_NE(plane, nullptr);
    // The first cell is at x = 0, so three cells of 100 before it is -300. The last one is at 300,
    // which gives the end at 600 checked below.
    EXPECT_NEAR(PlaneAt(plane).x, -300, 0.01);
    EXPECT_EQ(plane->PlaneCanvas()->Alpha(), 0);
    // The expected times count 60 frames to the second, so 61 frames end just after one second,
    // when the flight must be over.
    for (int frame = 1; frame <= 61; ++frame) {
        world.Step();
        const float t = static_cast<float>(frame) / 60.0f;
        // The plane fades in and out at the ends of its flight. Full opacity is expected only
        // between these two times.
        if (t > 0.16f && t < 0.84f) {
            EXPECT_NEAR(plane->PlaneCanvas()->Alpha(), 1, 1e-3) << t;
        }
        // Each cell opens in the first frame the plane is within a cell width before it.
        for (size_t i = 0; i < word.size(); ++i) {
            // Cell i is at 100 * i and opens one cell width earlier: cell 0 once the plane is at
            // -100, cell 3 at 200. Comparing the two conditions for equality catches a cell that
            // opens too early as well as one that opens too late.
            const float reachAt = static_cast<float>(i) * 100 - 100;
            EXPECT_EQ(opened.size() > i, PlaneAt(plane).x >= reachAt) << "cell " << i << " at " << t;
        }
    }
    EXPECT_NEAR(PlaneAt(plane).x, 600, 0.01);
    EXPECT_NEAR(plane->PlaneCanvas()->Alpha(), 0, 1e-3);
    ASSERT_EQ(opened.size(), 4u);
    const std::u32string letters = U"WORD";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(opened[i].first, word[i]);
        EXPECT_EQ(opened[i].second, letters[i]);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(plane->GetGameObject()->ActiveSelf());
}

TEST_F(HintEffectsTest, AStarredLetterGetsNoCallbackAndThePooledPlanePointsDownForEveryVerticalWord) {
    const auto first = Cells(4, {0, 0}, {0, -100});
    const auto second = Cells(3, {300, 200}, {0, -100});
    std::u32string opened;
    BaseBoosterWordEffect* plane = nullptr;
    // Both words use the same item, so the second flight must take the plane the first one gave
    // back.
    for (const auto* cellsOfWord : {&first, &second}) {
        const std::u32string state = cellsOfWord == &first ? U"AB*D" : U"XYZ";
        ASSERT_TRUE(words->Play(*cellsOfWord, state, EWordDirection::Vertical, EInventoryItem::WORD_RANDOM,
                                [&](UILetterCell*, char32_t letter) { opened += letter; }, nullptr));
        BaseBoosterWordEffect* flying = FlyingPlane(words->RootRectTransform());
        if (plane) {
            EXPECT_EQ(flying, plane) << "the copy is reused";
        }
        plane = flying;
        EXPECT_NEAR(plane->Plane()->LocalEulerAngles().z, 270, 0.01);
        const engine::Vector3 start = PlaneAt(plane);
        // The word runs downward, so three cells before it means 300 above its first cell: y = 300
        // for the first word and 500 for the second.
        EXPECT_NEAR(start.y, cellsOfWord->front()->GetLocalPosition(words->RootRectTransform()).y + 300, 0.01);
        // The flight has to end before the next word is played, otherwise the plane would still be
        // busy and the reuse check above could not hold.
        world.Advance(1.05);
    }
    // The star in "AB*D" marks a letter that isn't reported, so the first word adds only A, B and
    // D.
    EXPECT_EQ(opened, U"ABDXYZ");
}

TEST_F(HintEffectsTest, CellsThePlaneHasNotReachedOpenWhenItsFlightEndsOrStops) {
    // The grid moved a cell out of the plane's way: it opens when the flight ends, before the end.
    const auto word = Cells(3, {0, 0}, {100, 0});
    std::vector<std::string> events;
    ASSERT_TRUE(words->Play(word, U"CAT", EWordDirection::Horizontal, EInventoryItem::WORD_NEXT,
                            [&](UILetterCell* cell, char32_t) {
                                events.push_back("cell " + std::to_string(std::find(word.begin(), word.end(), cell) -
                                                                          word.begin()));
                            },
                            [&] { events.push_back("end"); }));
    world.Advance(0.2);
    // The flight was laid out for cells up to x = 200 and ends near 500, so a cell at 5000 can't
    // be reached. It must still open, and before "end" is recorded.
    word[2]->GetGameObject()->GetRectTransform()->SetAnchoredPosition({5000, 0});
    world.Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"cell 0", "cell 1", "cell 2", "end"}));

    // A flight stopped half-way (the same plane sent along another word) opens what it left.
    const auto first = Cells(4, {0, 200}, {100, 0});
    const auto second = Cells(2, {0, -200}, {100, 0});
    std::vector<UILetterCell*> opened;
    const auto record = [&](UILetterCell* cell) { opened.push_back(cell); };
    ASSERT_TRUE(words->Play(first, U"WORD", EWordDirection::Horizontal, EInventoryItem::WORD_NEXT,
                            [&](UILetterCell* cell, char32_t) { record(cell); }, nullptr));
    BaseBoosterWordEffect* plane = FlyingPlane(words->RootRectTransform());
    ASSERT_NE(plane, nullptr);
    world.Advance(0.1);
    // Some cells must still be closed here, or the interrupted flight would have nothing left to
    // open and the next check would prove nothing.
    ASSERT_LT(opened.size(), first.size());
    // Play is called on the plane itself, not through the controller, so it is this flight that
    // gets cut short. The cells it left open inside this call, in word order, before the world
    // advances again.
    plane->Play(second, words->RootRectTransform(), EWordDirection::Horizontal, 1, record, nullptr);
    EXPECT_EQ(opened, first);
    world.Advance(1.05);
    ASSERT_EQ(opened.size(), first.size() + second.size());
    // The size is asserted first because std::equal reads two cells from position 4 on and would
    // run past the end of a shorter vector.
    EXPECT_TRUE(std::equal(second.begin(), second.end(), opened.begin() + static_cast<long>(first.size())));
}

TEST_F(HintEffectsTest, AnItemWithoutAnEffectPlaysNothing) {
    const auto word = Cells(2, {0, 0}, {100, 0});
    int calls = 0;
    // Three refusals follow: a letter item given to the word effects, a word item given to the
    // cell effects, and a word without cells. Each returns false, and the two seconds below show
    // that no callback arrives late either.
    EXPECT_FALSE(words->Play(word, U"AB", EWordDirection::Horizontal, EInventoryItem::LETTER_NEXT,
                             [&](UILetterCell*, char32_t) { ++calls; }, [&] { ++calls; }));
    EXPECT_FALSE(cells->Play(word[0], EInventoryItem::WORD_NEXT, [&] { ++calls; }, [&] { ++calls; }));
    EXPECT_FALSE(words->Play({}, U"", EWordDirection::Horizontal, EInventoryItem::WORD_NEXT, nullptr, nullptr));
    world.Advance(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(HintEffectsTest, AStruckCellOpensWhenTheSparksStopAndItsCopyGoesBackForTheNextHint) {
    const auto word = Cells(1, {0, 0}, {100, 0});
    std::vector<std::string> calls;
    ASSERT_TRUE(cells->Play(word[0], EInventoryItem::LETTER_NEXT, [&] { calls.push_back("open"); },
                            [&] { calls.push_back("finish"); }));
    // While it plays, the effect is a child of the struck cell, which is how it is found here.
    // Once finished it must be back under the controller, or it would stay tied to that cell.
    auto* effect = word[0]->GetGameObject()->GetComponentInChildren<LightningCellEffect>();
    ASSERT_NE(effect, nullptr);
    world.Advance(0.25 + 0.5 + 0.1);  // the longest wait and the sparks' life
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "finish"}));
    EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
    EXPECT_EQ(effect->GetTransform()->Parent(), cells->GetTransform());

    // The first hint left one idle copy in the pool of LETTER_NEXT. LETTER_RANDOM can't use it and
    // makes a second, then LETTER_NEXT takes the first again, so two effects sit in the cell.
    ASSERT_TRUE(cells->Play(word[0], EInventoryItem::LETTER_RANDOM, nullptr, [&] { calls.push_back("again"); }));
    ASSERT_TRUE(cells->Play(word[0], EInventoryItem::LETTER_NEXT, nullptr, [&] { calls.push_back("reused"); }));
    // Each item has its own pool: the second item makes a copy, the first reuses its own.
    const auto struck = word[0]->GetGameObject()->GetComponentsInChildren<LightningCellEffect>();
    ASSERT_EQ(struck.size(), 2u);
    EXPECT_TRUE(struck[0] == effect || struck[1] == effect);
    world.Advance(1);
    // Two calls came from the first hint and one from each of the later two. Their open callbacks
    // are null, which must be accepted.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(HintEffectsTest, AnimationEventsOpenAndFinishACellEffect) {
    auto* effect = HintEffectsPrefab::BuildLightning(canvas);
    std::vector<std::string> calls;
    effect->PlayCoroutine(0, [&] { calls.push_back("open"); }, [&] { calls.push_back("finish"); });
    world.Step(2);
    ASSERT_TRUE(effect->Root()->ActiveSelf());
    // An event name the effect doesn't know must do nothing. "invoke" then opens the cell with the
    // effect still showing, and only "finish" hides it.
    effect->OnAnimatorEventsHandler("spark");
    effect->OnAnimatorEventsHandler("invoke");
    EXPECT_TRUE(effect->Root()->ActiveSelf());
    effect->OnAnimatorEventsHandler("finish");
    EXPECT_FALSE(effect->Root()->ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "finish"}));
}

TEST_F(HintEffectsTest, APlaneCellEffectOpensItsCellAfterItsOwnDelay) {
    auto* top = engine::GameObject::CreateUI("PlaneCell", canvas);
    auto* root = engine::GameObject::CreateUI("Root", top->GetTransform());
    // The object stays inactive while the component is added and given its parts and delay, so it
    // first becomes active fully set up.
    top->SetActive(false);
    auto* effect = top->AddComponent<PlaneBoosterFlierEffect>();
    effect->Setup(root, top->GetRectTransform(), nullptr, nullptr, nullptr, nullptr);
    effect->SetInvokeDelay(0.3f);
    top->SetActive(true);
    int opened = 0;
    effect->Play([&] { ++opened; }, nullptr);
    // The amounts tell the callbacks apart: 10 means only the replay opened the cell, 11 would
    // mean the first wait survived as well.
    effect->Play([&] { opened += 10; }, nullptr);  // a replay drops the first wait
    EXPECT_TRUE(root->ActiveSelf());
    // 0.25 s is still inside the 0.3 s delay, and the further 0.1 s brings it to 0.35 s, just past
    // it.
    world.Advance(0.25);
    EXPECT_EQ(opened, 0);
    world.Advance(0.1);
    EXPECT_EQ(opened, 10);
}

TEST_F(HintEffectsTest, FullScreenEffectsPlayByIdAndHideTheirLayerAfterwards) {
    auto* manager = EffectsManagerPrefab::Build(canvas);
    EXPECT_FALSE(manager->IsLayerShown());
    int done = 0;
    // NONE neither shows the layer nor calls back: `done` is still 0 at the check 1.4 s into the
    // next effect.
    manager->Play(EEffect::NONE, [&] { ++done; });
    EXPECT_FALSE(manager->IsLayerShown());
    manager->Play(EEffect::COINS_3, [&] { ++done; });
    EXPECT_TRUE(manager->IsLayerShown());
    world.Advance(1.4);
    EXPECT_EQ(done, 0);
    // The effect must end between 1.4 s and 1.6 s, and its layer is hidden by the time the
    // callback has been counted. The three extra seconds further down rule out a second call.
    world.Advance(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager->IsLayerShown());
    world.Advance(3);
    EXPECT_EQ(done, 1);
}
