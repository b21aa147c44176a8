// The chest's look chosen for a row's style, its particle chips, and the chest view's opening,
// ghost and coin moments.
#include <gtest/gtest.h>

#include <functional>

#include "MetaWorld.h"
#include "engine/ui/Canvas.h"
#include "meta/ChestController.h"
#include "meta/ChestControllerPrefab.h"

using namespace Vantor;
using Words::EInventoryItem;
using Testing::MetaWorld;

namespace {

// Only the style matters to the look; the uid and id are fillers.
RewardModel RowOf(EChestStyle style) { return RewardModel("u", "id", style); }

RewardModelPtr RowWith(std::vector<RewardItem> items) {
    return std::make_shared<RewardModel>("u", "id", EChestStyle::NONE, std::move(items));
}

}  // namespace

TEST(ChestStyleTest, TheClosestLookWinsAndTheLaterOneOnATie) {
    MetaWorld world;
    auto* chest = engine::GameObject::CreateUI("Chest")->AddComponent<ChestController>();
    const auto none = std::make_shared<ChestStyleItem>(EChestStyle::NONE);
    const auto gold = std::make_shared<ChestStyleItem>(EChestStyle::GOLD);
    const auto gold2 = std::make_shared<ChestStyleItem>(EChestStyle::GOLD);
    struct Case {
        std::vector<std::shared_ptr<ChestStyleItem>> looks;
        EChestStyle row;
        // Looks are compared by address, which tells gold from gold2 although both have the same
        // style.
        const ChestStyleItem* expected;
    };
    const Case cases[] = {
        {{none, gold}, EChestStyle::GOLD, gold.get()},
        {{none}, EChestStyle::GOLD, none.get()},
        {{gold}, EChestStyle::NONE, gold.get()},  // 255 away, still the only look
        {{gold, gold2}, EChestStyle::GOLD, gold2.get()},
        {{gold, none}, EChestStyle::NONE, none.get()},
    };
    for (const auto& c : cases) {
        // One chest serves all the cases, so each SetChestStyle must choose afresh from the new
        // list and not keep the previous look.
        chest->_chestStyles = c.looks;
        chest->SetChestStyle(RowOf(c.row));
        EXPECT_EQ(chest->CurrentStyle(), c.expected);
    }
    EXPECT_EQ(gold->CheckState(RowOf(EChestStyle::NONE)), 255);
}

TEST(ChestChipsTest, ParticleCountsFollowTheItemLimits) {
    MetaWorld world;
    auto* chips = engine::GameObject::CreateUI("Chips")->AddComponent<ChestChipsRewardItem>();
    // The limits act as the fewest chips, the most chips, and the amount that earns the most. 150
    // of 300 coins is halfway, so 10 + 0.5 * (40 - 10) = 25.
    chips->_limits[EInventoryItem::COINS] = {10, 40, 300};
    chips->_limits[EInventoryItem::LETTER_NEXT] = {0, 5, 2};
    struct Case {
        EInventoryItem item;
        int amount;
        int particles;
    };
    // 600 coins pass the limit of 300 and stop at 40 chips. Zero coins give no chips at all, not
    // the lower limit of 10.
    const Case cases[] = {
        {EInventoryItem::COINS, 150, 25}, {EInventoryItem::COINS, 600, 40}, {EInventoryItem::COINS, 0, 0},
        {EInventoryItem::LETTER_NEXT, 5, 5}, {EInventoryItem::LETTER_NEXT, 1, 2},  // 2.5 goes to the even 2
        {EInventoryItem::WORD_SELECT, 7, 7},  // no limit: the amount itself
    };
    for (const auto& c : cases) EXPECT_EQ(chips->ParticlesCount(c.item, c.amount), c.particles) << c.amount;
}

class ChestViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        chest = ChestControllerPrefab::Build(canvas->GetTransform())->GetComponent<ChestController>();
    }
    // The condition is tested before the first step, so one that already holds returns 0. Time is
    // counted in frames of 1/60 s from this call, and a timeout returns -1, which the lower-bound
    // checks reject.
    double StepUntil(const std::function<bool()>& condition, double maxSeconds = 6) {
        for (double t = 0; t <= maxSeconds; t += 1.0 / 60) {
            if (condition()) return t;
            world.Step();
        }
        return -1;
    }
    // Null means that the object is not there. Assert it before dereferencing; the last test uses
    // null as proof that the effect has gone.
    engine::GameObject* Effects(const char* path) const {
        engine::Transform* found = chest->GetTransform()->Find(std::string("ChestRewardsItem/") + path);
        return found ? found->GetGameObject() : nullptr;
    }

    // As a member, the world exists before SetUp builds the canvas in it and outlives each test
    // body. `chest` is a plain pointer that the fixture does not own.
    MetaWorld world;
    ChestController* chest = nullptr;
};

TEST_F(ChestViewTest, InitializeStandsStillInItsStateFromTheNextFrame) {
    chest->Initialize(EChestState::OPEN, RowWith({{EInventoryItem::COINS, 1}}), true);
    // The animator stays on at first so that the chest can take its pose, and is off two frames
    // later.
    EXPECT_TRUE(chest->_chestAnimator->Enabled());
    EXPECT_TRUE(chest->_chestAnimator->GetCurrentAnimatorStateInfo(0).IsName("Open_State"));
    world.Step(2);
    EXPECT_FALSE(chest->_chestAnimator->Enabled());
}

TEST_F(ChestViewTest, OpeningReportsTheLidThenTheEnd) {
    chest->Initialize(EChestState::CLOSE, RowWith({{EInventoryItem::COINS, 10}}), true);
    // Lets the closed pose settle and the animator switch off, so the times below start from a
    // chest at rest.
    world.Step(2);
    int invoked = 0, finished = 0;
    chest->Open(chest->Row(), [&] { ++invoked; }, [&] { ++finished; });
    const double lid = StepUntil([&] { return invoked == 1; });
    EXPECT_NEAR(lid, 0.6, 0.1);
    EXPECT_EQ(finished, 0);
    // Measured from the lid, not from Open: the whole opening takes about 0.6 + 0.4 = 1 s.
    EXPECT_NEAR(StepUntil([&] { return finished == 1; }), 0.4, 0.1);
    EXPECT_FALSE(chest->_chestAnimator->Enabled());  // "finish" switches it off
    EXPECT_EQ(chest->Rewards().at(EInventoryItem::COINS), 10);
}

TEST_F(ChestViewTest, GhostTimeAloneShowsOnlyTheGhost) {
    // Both callbacks may be null. The row holds no item that gives chips, so their effect must
    // stay off.
    chest->Open(RowWith({{EInventoryItem::TOVIN_HINT, 60}}), nullptr, nullptr);
    int done = 0;
    chest->PlayRewardsChestEffects([&] { ++done; });
    ASSERT_TRUE(Effects("Tovin/Ghost"));
    EXPECT_TRUE(Effects("Tovin/Ghost")->ActiveSelf());
    EXPECT_FALSE(Effects("Chips/Main")->ActiveSelf());
    EXPECT_GE(StepUntil([&] { return done == 1; }), 1.4);
    EXPECT_FALSE(Effects("Tovin/Ghost")->ActiveSelf());
}

TEST_F(ChestViewTest, ChipsComeFirstAndTheGhostAfterThem) {
    chest->Open(RowWith({{EInventoryItem::COINS, 100}, {EInventoryItem::TOVIN_HINT, 60}, {EInventoryItem::COINS, 50}}),
                nullptr, nullptr);
    // The two COINS entries are added up, 100 + 50, and don't overwrite each other.
    EXPECT_EQ(chest->Rewards().at(EInventoryItem::COINS), 150);
    int done = 0;
    chest->PlayRewardsChestEffects([&] { ++done; });
    EXPECT_TRUE(Effects("Chips/Main")->ActiveSelf());
    EXPECT_FALSE(Effects("Tovin/Ghost")->ActiveSelf());
    // Just past the chips' moment at 1 s, when the ghost takes over. The callback must still wait
    // for the ghost.
    world.Advance(1.05);
    EXPECT_TRUE(Effects("Tovin/Ghost")->ActiveSelf());
    EXPECT_EQ(done, 0);
    // Counted from 1.05 s, so chips and ghost together last at least 2.45 s.
    EXPECT_GE(StepUntil([&] { return done == 1; }), 1.4);
}

TEST_F(ChestViewTest, CoinsAloneCallBackAtTheChipsMoment) {
    chest->Open(RowWith({{EInventoryItem::COINS, 150}}), nullptr, nullptr);
    int done = 0;
    chest->PlayRewardsChestEffects([&] { ++done; });
    // With no ghost to follow, the callback comes as soon as the chips' moment is reached.
    EXPECT_NEAR(StepUntil([&] { return done == 1; }), 1.0, 0.05);
    EXPECT_FALSE(Effects("Tovin/Ghost")->ActiveSelf());
    // The effect object goes with the chest's screen.
    chest->GetGameObject()->SetActive(false);
    world.Step();
    EXPECT_FALSE(Effects("Chips"));
}
