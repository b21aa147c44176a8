// The current-word panel (following, delayed hide, shake) and the flying letters (timing, sizes,
// kinds and the pool).
#include <gtest/gtest.h>

#include "WheelWorld.h"
#include "gameplay/wheel/UICurrentWordControllerPrefab.h"
#include "gameplay/wheel/UIFlyingLettersControllerPrefab.h"

using namespace Vantor;
using namespace Vantor::Words;
using Vantor::Testing::Near;
using Vantor::Testing::WheelWorld;

namespace {

// GoogleTest makes a new fixture for each test, so the panel is built and initialized afresh under
// the world's canvas and no word, pending hide or running shake carries over from one test to the
// next.
class CurrentWordTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = UICurrentWordControllerPrefab::Build(world.canvas);
        panel->Initialize(nullptr);
    }

    // Joins the tile texts in list order, so comparing the result with the word text catches a
    // missing, left-over or misplaced tile.
    std::string Tiles() const {
        std::string letters;
        for (const auto* tile : panel->LetterTiles()) letters += tile->LetterText()->GetText();
        return letters;
    }

    WheelWorld world;
    UICurrentWordController* panel = nullptr;
};

}  // namespace

TEST_F(CurrentWordTest, ThePanelFollowsTheWordLetterByLetter) {
    EXPECT_FALSE(panel->IsShown());
    // The steps grow the word, shrink it and then swap it. ЁЖ has two letters like the AB before
    // it, and the panel is expected to keep AB; ЁЖИ is one longer, and then all three tiles
    // change, not just the added one.
    const std::vector<std::pair<std::u32string, std::string>> steps = {
        {U"A", "A"}, {U"AB", "AB"}, {U"ABC", "ABC"}, {U"AB", "AB"}, {U"ЁЖ", "AB"}, {U"ЁЖИ", "ЁЖИ"}};
    for (const auto& [letters, shown] : steps) {
        panel->UpdateWithCurrentWord({letters.begin(), letters.end()});
        EXPECT_TRUE(panel->IsShown());
        EXPECT_EQ(panel->WordText()->GetText(), shown);
        EXPECT_EQ(Tiles(), shown);
    }
    // An empty word hides the panel inside the call: no time is advanced before the checks.
    panel->UpdateWithCurrentWord({});
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->WordText()->GetText(), "");
    EXPECT_TRUE(panel->LetterTiles().empty());
    EXPECT_TRUE(world.HasLog("UICurrentWordContainer -> Hide"));
}

TEST_F(CurrentWordTest, ADelayedHideWaitsItsTimeAndANewWordCancelsIt) {
    panel->UpdateWithCurrentWord({U'C', U'A', U'T'});
    panel->Hide(0.2f);
    // The hide is due at 0.2 s, so the panel is checked on both sides of it, at 0.15 s and at 0.25
    // s.
    world.Advance(0.15);
    EXPECT_TRUE(panel->IsShown());
    world.Advance(0.1);
    EXPECT_FALSE(panel->IsShown());

    panel->UpdateWithCurrentWord({U'C'});
    panel->Hide(0.2f);
    panel->UpdateWithCurrentWord({U'C', U'A'});
    // Well past the 0.2 s of the second hide, so a panel still shown means the new word dropped
    // the pending hide and did not just postpone it a little.
    world.Advance(0.5);
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(CurrentWordTest, ARepeatedWordShakesThePanelForASecondAndANewDragStopsTheShakeWhereItIs) {
    panel->UpdateWithCurrentWord({U'C', U'A', U'T'});
    engine::RectTransform* rect = panel->PanelRectTransform();
    int shaken = 0;
    panel->Drag(-14, 1, engine::Ease::InOutFlash, 16, 1, [&] { ++shaken; });
    float left = 0;
    // At 60 steps a second, 58 frames are about 0.97 s, just short of the 1 s shake. The panel may
    // swing only to the left, between 0 and -14, with 0.01 allowed for rounding.
    for (int frame = 0; frame < 58; ++frame) {
        world.Step();
        left = std::min(left, rect->AnchoredPosition().x);
        EXPECT_LE(rect->AnchoredPosition().x, 0.01f);
        EXPECT_GE(rect->AnchoredPosition().x, -14.01f);
    }
    // The range checks in the loop would also pass for a panel that never moved; this one proves
    // that it did.
    EXPECT_LT(left, -5) << left;
    EXPECT_EQ(shaken, 0);
    world.Advance(0.05);
    EXPECT_EQ(shaken, 1);
    EXPECT_NEAR(rect->AnchoredPosition().x, 0, 0.01);

    panel->Drag(-14, 1, engine::Ease::InOutFlash, 16, 1, [&] { ++shaken; });
    world.Advance(0.1);
    // A new word ends the shake without completing it: the callback is not run and the panel is
    // not put back to 0.
    panel->UpdateWithCurrentWord({U'D'});
    const float stoppedAt = rect->AnchoredPosition().x;
    // The shake had 0.9 s left, so 1.1 s would have finished it and raised the count to 2 had it
    // still been running.
    world.Advance(1.1);
    EXPECT_EQ(shaken, 1);
    // Exact equality holds because nothing may write the position once the shake has stopped.
    EXPECT_EQ(rect->AnchoredPosition().x, stoppedAt);
    // A shake asked over a running one completes the old one first.
    panel->Drag(-14, 1, engine::Ease::InOutFlash, 16, 1, [&] { ++shaken; });
    panel->Drag(-14, 1, engine::Ease::InOutFlash, 16, 1, nullptr);
    // No time passes between the two calls, so the count can only come from the first shake's
    // callback being run inside the second call.
    EXPECT_EQ(shaken, 2);
}

namespace {

// MakeWheel has already run the fly-in, so the wheel letters stand at their final places when a
// flight takes its start point from them.
class FlyingLettersTest : public ::testing::Test {
protected:
    void SetUp() override {
        wheel = world.MakeWheel(U"WORD");
        flights = UIFlyingLettersControllerPrefab::Build(world.canvas);
    }

    WheelWorld world;
    UISelectableLettersContainer* wheel = nullptr;
    UIFlyingLettersController* flights = nullptr;
    // A world point about 820 units from the wheel's centre, against a radius of 206, so a letter
    // found here cannot still be at its source.
    const engine::Vector3 target{900, 1700, 0};
};

}  // namespace

// The 2 s are split between the letters: 2 / 4 = 0.5 s of flight each. The starts are staggered,
// the second falling between 0.25 s and 0.35 s, so flights overlap and all four are done by 1.7 s.
TEST_F(FlyingLettersTest, FourLettersStartApartShareTheFlightTimeAndGoBackToThePool) {
    int started = 0, finished = 0;
    flights->PlayFly(wheel->GetAnimForCurrentLetters(U"WORD"), false, EFlyingLetterType::EXTRA, target, 2, false,
                     [&] { ++started; }, [&] { ++finished; });
    // The first letter starts inside PlayFly, before any time passes.
    EXPECT_EQ(started, 1);
    // This is a copy of the list, so first[0] can still be examined after the letter has landed
    // and left the controller's own list.
    const auto first = flights->CurrentLetters(EFlyingLetterType::EXTRA);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Near(first[0]->WorldPosition(), wheel->LettersItems()[0]->LetterRectTransform()->Position()));
    EXPECT_EQ(first[0]->LetterText()->GetText(), UnicodeText::ToUtf8(wheel->LettersItems()[0]->Letter()));
    world.Advance(0.25);
    EXPECT_EQ(started, 1);
    world.Advance(0.1);  // 0.35 s
    EXPECT_EQ(started, 2);
    world.Advance(0.2);  // 0.55 s: the first letter has landed and holds
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Near(first[0]->WorldPosition(), target));
    world.Advance(0.15);  // 0.7 s, past the 0.5 s flight and the 0.1 s hold
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(first[0]->GetGameObject()->ActiveSelf());
    world.Advance(1.0);
    EXPECT_EQ(started, 4);
    EXPECT_EQ(finished, 4);
    EXPECT_TRUE(flights->CurrentLetters(EFlyingLetterType::EXTRA).empty());
    // Read while no letter is in flight. Fewer than four is allowed, since a late starter may
    // reuse a letter that has already landed.
    const size_t made = flights->CreatedCount(EFlyingLetterType::EXTRA);
    EXPECT_LE(made, 4u);

    // One letter alone flies the whole time, on a pooled copy.
    flights->PlayFly(wheel->LettersItems()[1]->LetterRectTransform(), U'Q', false, EFlyingLetterType::EXTRA, target,
                     2, false, nullptr, [&] { ++finished; });
    // The count drops by one as the lone letter takes off, so it stands for letters waiting in the
    // pool and not for all those ever made.
    EXPECT_EQ(flights->CreatedCount(EFlyingLetterType::EXTRA), made - 1);
    world.Advance(1.95);
    EXPECT_EQ(finished, 4);
    // 2.15 s in all, which covers the full 2 s flight and a 0.1 s hold as above.
    world.Advance(0.2);
    EXPECT_EQ(finished, 5);
}

TEST_F(FlyingLettersTest, AFlyingLetterStartsAtItsSourceSizeAndShrinksBackToItsOwn) {
    UISelectableLetterItem* source = wheel->LettersItems()[0];
    source->LetterRectTransform()->SetLocalScale({0.5f, 0.5f, 1});
    flights->PlayFly(std::vector<ILetterObject*>{source}, false, EFlyingLetterType::EXTRA, target, 1, false, nullptr,
                     nullptr);
    // Using at() makes an empty list throw and fail the test instead of reading past its end.
    FlyingLetterUICell* letter = flights->CurrentLetters(EFlyingLetterType::EXTRA).at(0);
    EXPECT_NEAR(letter->GetTransform()->LocalScale().x, 0.5f, 1e-4);
    world.Advance(1.0);
    EXPECT_NEAR(letter->GetTransform()->LocalScale().x, 1.0f, 1e-4);

    // Measured in the flying letter's own space: the wheel scaled by 2 doubles the start size.
    source->LetterRectTransform()->SetLocalScale({1, 1, 1});
    wheel->GetTransform()->SetLocalScale({2, 2, 1});
    // Brings the first flight to 1.2 s, past its 1 s and the hold, so that index 0 below is the
    // new letter and not the old one.
    world.Advance(0.2);
    flights->PlayFly(std::vector<ILetterObject*>{source}, false, EFlyingLetterType::EXTRA, target, 1, true, nullptr,
                     nullptr);
    letter = flights->CurrentLetters(EFlyingLetterType::EXTRA).at(0);
    // The source's own scale is back at 1, so the 2 comes from its parent alone: 1 x 2 = 2.
    EXPECT_NEAR(letter->GetTransform()->LocalScale().x, 2.0f, 1e-3);
}

// Neither callback runs, not even the finishing one, so a caller must not wait on it for such a
// kind. The 3 s outlast the 2 s asked for.
TEST_F(FlyingLettersTest, AKindWithoutATemplateFliesNothing) {
    int calls = 0;
    flights->PlayFly(wheel->GetAnimForCurrentLetters(U"WORD"), false, EFlyingLetterType::SPLASH, target, 2, false,
                     [&] { ++calls; }, [&] { ++calls; });
    world.Advance(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(flights->CurrentLetters(EFlyingLetterType::SPLASH).empty());
}

TEST_F(FlyingLettersTest, ASweetLetterFliesAsItsSpriteAndAPlainOneAsText) {
    auto* object = engine::GameObject::CreateUI("Letter", world.canvas);
    auto* image = object->AddComponent<engine::Image>();
    auto* label = engine::GameObject::CreateUI("Text", object->GetTransform())->AddComponent<engine::Text>();
    auto* cell = object->AddComponent<FlyingLetterUICell>();
    cell->Setup(object->GetRectTransform(), object->GetRectTransform(), image, label);
    cell->SetLetter(U'К', false);
    EXPECT_EQ(label->GetText(), "К");
    EXPECT_EQ(image->GetSprite(), nullptr);
    cell->SetLetter(U'Д', true);
    // The sweet branch sets the sprite and leaves the text alone, so the label still holds the
    // letter from the call before.
    EXPECT_EQ(label->GetText(), "К");
    EXPECT_NE(image->GetSprite(), nullptr);
}
