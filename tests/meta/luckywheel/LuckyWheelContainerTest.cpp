// The lucky wheel's sectors: dealing, weighted draws that pass refusals on, and turning onto the
// drawn sector.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "RewardsWorld.h"
#include "meta/UILuckyWheelScreen.h"
#include "meta/luckywheel/UILuckyWheelDynamicItem.h"
#include "meta/luckywheel/UILuckyWheelGoldItem.h"

using namespace Vantor;
using namespace Vantor::Screens::LuckyWheel;
using Testing::RewardsWorld;
using Type = ELuckyWheelItemType;

namespace {

// The default reward "1" serves the tests that look at type and weight and not at what is won.
LuckyWheelItemModelPtr Item(Type type, int probability, std::vector<std::string> rewards = {"1"}) {
    return std::make_shared<LuckyWheelItemModel>(type, probability, std::move(rewards));
}

LuckyWheelItemsModel Items(std::vector<LuckyWheelItemModelPtr> items) {
    LuckyWheelItemsModel model;
    model.items = std::move(items);
    return model;
}

// A bare wheel of plain sectors (none fixed as gold), ids in stored order.
UILuckyWheelContainer* BareWheel(int sectors) {
    // The wheel is put together in code, so the sector list and the rect transform it works with
    // are filled in by hand.
    auto* go = engine::GameObject::CreateUI("Wheel");
    auto* wheel = go->AddComponent<UILuckyWheelContainer>();
    for (int i = 0; i < sectors; ++i) {
        // Sectors are children of the wheel, so they turn along with it.
        auto* sector = engine::GameObject::CreateUI("Sector", go->GetTransform())->AddComponent<DailyRewardItemUI>();
        sector->SetId(static_cast<uint8_t>(i));
        wheel->_items.emplace_back(sector);
    }
    wheel->_rectTransform = go->GetRectTransform();
    return wheel;
}

// Degrees from the pointer (straight up) to the middle of the sector, in (-180, 180].
float OffPointer(const UILuckyWheelContainer& wheel, const DailyRewardItemUI& sector) {
    const engine::Vector3 centre = wheel.GetTransform()->Position();
    // A point 300 units up the sector's own axis, taken to world space so that the wheel's turn is
    // included.
    const engine::Vector3 middle = sector.GetTransform()->TransformPoint({0, 300, 0});
    // Swapping x and y and negating x puts 0 at straight up and makes angles grow
    // counter-clockwise: a point straight to the left gives +90.
    return std::atan2(-(middle.x - centre.x), middle.y - centre.y) * 180.0f / 3.14159265f;
}

float Mod360(float degrees) {
    // fmod keeps the sign of its input: -700 gives -340, which becomes 20 after adding 360, while
    // 400 gives 40.
    float m = std::fmod(degrees, 360.0f);
    return m < 0 ? m + 360.0f : m;
}

}  // namespace

TEST(LuckyWheelContainerTest, DealsGoldInPlaceAndShufflesTheOtherTypes) {
    RewardsWorld world;
    UILuckyWheelContainer* wheel = UILuckyWheelScreen::Instance()->_wheel.Get();
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->_items.size(), 8u);  // gold sectors at 0 and 4
    const auto gold = Item(Type::Gold, 30, {"25", "40"});
    const Type others[] = {Type::Energy, Type::Chest, Type::LETTER_SELECT, Type::WORD_SELECT};
    std::vector<LuckyWheelItemModelPtr> items = {gold};
    for (Type type : others) items.push_back(Item(type, 10));
    std::set<std::vector<Type>> layouts;
    // The same wheel is dealt six times, so each Initialize must also replace what the deal before
    // it left.
    for (int opening = 0; opening < 6; ++opening) {
        wheel->Initialize(Items(items), {});
        std::vector<Type> layout;
        std::map<Type, int> seen;
        for (size_t i = 0; i < wheel->_items.size(); ++i) {
            DailyRewardItemUI* sector = wheel->_items[i].Get();
            layout.push_back(sector->Type());
            ++seen[sector->Type()];
            if (i == 0 || i == 4) {
                EXPECT_EQ(sector->Type(), Type::Gold);
                EXPECT_EQ(wheel->RewardOf(sector), gold);  // both coin sectors share the one item
                // The item carries the rewards 25 and 40; both coin sectors show the first.
                EXPECT_EQ(dynamic_cast<UILuckyWheelGoldItem*>(sector)->Value(), 25);
            } else if (sector->Type() != Type::Respin) {
                EXPECT_EQ(wheel->RewardOf(sector)->Type(), sector->Type());
                EXPECT_TRUE(dynamic_cast<UILuckyWheelDynamicItem*>(sector)->RuntimeItem()) << ToString(sector->Type());
            } else {
                EXPECT_FALSE(wheel->RewardOf(sector));  // no Respin item configured: it cannot be drawn
            }
        }
        for (Type type : others) EXPECT_EQ(seen[type], 1) << ToString(type);
        // Eight sectors less two gold and four other types leave two, which are filled with
        // Respin.
        EXPECT_EQ(seen[Type::Respin], 2);
        layouts.insert(layout);
    }
    // Four single types and two Respin on six places allow 6! / 2 = 360 layouts, so six random
    // deals would hardly all agree.
    EXPECT_GT(layouts.size(), 1u);  // the dealt sectors change places between openings

    // More other types than sectors: six of the eight appear, each once, the rest stay off.
    std::vector<LuckyWheelItemModelPtr> many = {gold};
    for (Type type : {Type::Energy, Type::Respin, Type::Chest, Type::LETTER_SELECT, Type::LETTERS_OF_WORDS,
                      Type::WORD_SELECT, Type::Energy, Type::Chest})
        many.push_back(Item(type, 5));
    wheel->Initialize(Items(many), {});
    int dealt = 0;
    for (const auto& sector : wheel->_items)
        if (sector->Type() != Type::Gold) {
            ++dealt;
            // Unlike the fillers above, each sector dealt here must have an item behind it, Respin
            // included, since one is configured this time.
            EXPECT_TRUE(wheel->RewardOf(sector.Get()));
        }
    EXPECT_EQ(dealt, 6);
}

TEST(LuckyWheelContainerTest, DrawsByWeightAndPassesRefusalsToTheNextSector) {
    RewardsWorld world;
    UILuckyWheelContainer* wheel = BareWheel(4);
    // The weights add up to 40, so Chest should take a quarter of the draws and WORD_SELECT three
    // quarters.
    wheel->Initialize(Items({Item(Type::Energy, 0), Item(Type::Chest, 10), Item(Type::LETTER_SELECT, 0),
                             Item(Type::WORD_SELECT, 30)}),
                      {});
    std::map<Type, int> drawn;
    // The lambda returns nothing because ASSERT_GE leaves through a plain return. A failure there
    // ends the lambda but not the test.
    const auto count = [&](const UILuckyWheelContainer::RewardCallback& accept, int draws) {
        drawn.clear();
        for (int i = 0; i < draws; ++i) {
            const int index = wheel->Draw(accept);
            ASSERT_GE(index, 0);
            ++drawn[wheel->_items[static_cast<size_t>(index)]->Type()];
        }
    };
    count(nullptr, 4000);
    EXPECT_EQ(drawn[Type::Energy], 0);
    EXPECT_EQ(drawn[Type::LETTER_SELECT], 0);
    // 4000 draws give about 3000 to 1000. The ratio then has a standard deviation near 0.11, so
    // 0.35 leaves about three of them for chance.
    EXPECT_NEAR(static_cast<double>(drawn[Type::WORD_SELECT]) / drawn[Type::Chest], 3.0, 0.35);

    // Refusing the weight-10 sector hands its draws to the sector after it in the wheel's order.
    int chestIndex = -1;
    // The deal shuffles the sectors, so the place of Chest has to be looked up in the order the
    // wheel uses.
    for (size_t i = 0; i < wheel->Rewards().size(); ++i)
        if (wheel->Rewards()[i].second->Type() == Type::Chest) chestIndex = static_cast<int>(i);
    ASSERT_GE(chestIndex, 0);
    count([](DailyRewardItemUI* sector, const LuckyWheelItemModelPtr&) { return sector->Type() != Type::Chest; }, 2000);
    EXPECT_EQ(drawn[Type::Chest], 0);
    for (size_t i = 0; i < wheel->Rewards().size(); ++i) {
        const auto& item = wheel->Rewards()[i].second;
        // WORD_SELECT wins draws by its own weight and would prove nothing. A sector of weight 0
        // can gain draws only through a refusal passed on to it.
        if (item->Probability() > 0) continue;
        if (static_cast<int>(i) == chestIndex + 1) {
            EXPECT_GT(drawn[item->Type()], 0) << ToString(item->Type());
        } else {
            EXPECT_EQ(drawn[item->Type()], 0) << ToString(item->Type());
        }
    }

    // Nothing accepted, or nothing with a weight: no sector, and no endless redraw.
    EXPECT_EQ(wheel->Draw([](DailyRewardItemUI*, const LuckyWheelItemModelPtr&) { return false; }), -1);
    wheel->Initialize(Items({Item(Type::Energy, 0), Item(Type::Chest, 0)}), {});
    EXPECT_FALSE(wheel->CanDraw());
    EXPECT_EQ(wheel->Draw(nullptr), -1);
    int finished = 0;
    EXPECT_FALSE(wheel->DoWheel(nullptr, true, 5, nullptr,
                                [&](DailyRewardItemUI*, const LuckyWheelItemModelPtr&) { ++finished; }));
    // Lets time pass, so that a finish callback arriving late would still be counted.
    world.Step(2);
    EXPECT_EQ(finished, 0) << "nothing turned, nothing to finish";
    EXPECT_FALSE(wheel->IsRotating());
}

TEST(LuckyWheelContainerTest, TurnsOntoTheDrawnSectorInEitherDirection) {
    RewardsWorld world;
    UILuckyWheelScreen* popup = UILuckyWheelScreen::Instance();
    popup->Show(false, false);  // the wheel turns while its popup is open
    UILuckyWheelContainer* wheel = popup->_wheel.Get();
    // Gold fills its two fixed sectors and the six other types fill the remaining six, so
    // whichever type a case wants is on the wheel.
    std::vector<LuckyWheelItemModelPtr> items = {Item(Type::Gold, 10, {"10"})};
    for (Type type : {Type::Energy, Type::Respin, Type::Chest, Type::LETTER_SELECT, Type::LETTERS_OF_WORDS, Type::WORD_SELECT})
        items.push_back(Item(type, 10));
    wheel->Initialize(Items(items), {});
    const float c = wheel->SectorAngle();
    struct Case {
        float startAngle;
        bool forward;
        int turns;
        Type wanted;
    };
    const Case cases[] = {
        {123, true, 5, Type::Chest}, {-700, true, 5, Type::Gold}, {40, false, 2, Type::WORD_SELECT}, {0, false, 2, Type::Energy},
    };
    for (const auto& c_ : cases) {
        wheel->SetAngle(c_.startAngle);
        DailyRewardItemUI* accepted = nullptr;
        DailyRewardItemUI* landed = nullptr;
        // Both start beyond any real angle, so the first frame sets them.
        float lowest = 1e9f, highest = -1e9f;
        wheel->DoWheel(
            [](float t) { return engine::Easing::Evaluate(engine::Ease::OutQuart, t); }, c_.forward, c_.turns,
            [&](DailyRewardItemUI* sector, const LuckyWheelItemModelPtr&) {
                // Refusing the other types steers the random draw to the wanted one, which makes
                // the landing predictable.
                if (sector->Type() != c_.wanted) return false;
                accepted = sector;
                return true;
            },
            [&](DailyRewardItemUI* sector, const LuckyWheelItemModelPtr& item) {
                landed = sector;
                EXPECT_EQ(item, wheel->RewardOf(sector));
            });
        // No frame has run yet: the sector is chosen inside DoWheel, before the wheel starts to
        // move.
        ASSERT_TRUE(accepted);
        int frames = 0;
        // The limit of 1200 frames, 20 seconds at 60 per second, turns a wheel that never finishes
        // into a failure instead of a hang.
        while (!landed && frames < 60 * 20) {
            world.Step();
            ++frames;
            lowest = std::min(lowest, wheel->Angle());
            highest = std::max(highest, wheel->Angle());
        }
        ASSERT_EQ(landed, accepted) << ToString(c_.wanted);
        // About `_time` seconds per turn, and the wheel turned the whole way in the asked direction.
        EXPECT_NEAR(frames / 60.0, wheel->_time * c_.turns, 0.1);
        // The turn begins from the angle brought into one turn, so the case of -700 is measured
        // from 20.
        const float start = Mod360(c_.startAngle);
        // One turn fewer is required because the last one stops where the sector lies: five turns
        // forward must climb more than 1440 degrees, two turns back must drop more than 360.
        EXPECT_GT(c_.forward ? highest - start : start - lowest, 360.0f * (c_.turns - 1));
        // At rest the drawn sector sits under the pointer, within a third of a sector of its middle.
        EXPECT_LE(std::fabs(OffPointer(*wheel, *landed)), c / 3 + 0.01f) << ToString(c_.wanted);
        for (const auto& other : wheel->_items) {
            // Compared by pointer, because two sectors are gold and the type would not tell them
            // apart.
            if (other.Get() == landed) continue;
            // Neighbouring middles are one sector angle apart. With the drawn one at most a third
            // off, the nearest other is still two thirds away, which is above this half.
            EXPECT_GT(std::fabs(OffPointer(*wheel, *other)), c / 2) << ToString(other->Type());
        }
    }
}

TEST(LuckyWheelContainerTest, ZeroTurnsSetTheStartOnceAndEndOnTheNextFrame) {
    RewardsWorld world;
    UILuckyWheelContainer* wheel = BareWheel(4);
    wheel->Initialize(Items({Item(Type::Energy, 10)}), {});
    wheel->SetAngle(400);
    world.Step();  // a frame has passed, as always in the running game
    int finished = 0;
    int index = -1;
    wheel->DoWheel(nullptr, true, 0, nullptr, [&](DailyRewardItemUI* sector, const LuckyWheelItemModelPtr&) {
        ++finished;
        // The sector's index is needed below to know the angle at which it stands under the
        // pointer.
        for (size_t i = 0; i < wheel->_items.size(); ++i)
            if (wheel->_items[i].Get() == sector) index = static_cast<int>(i);
    });
    // Even with no turns to make, the end is left to the next frame and does not come from within
    // DoWheel.
    EXPECT_TRUE(wheel->IsRotating());
    EXPECT_NEAR(wheel->Angle(), 40, 1e-3);  // the wheel's own angle within one turn, at progress 0
    world.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(wheel->IsRotating());
    ASSERT_GE(index, 0);
    // Sector i is centred at 90 * i degrees. Adding 45 before Mod360 and taking it off afterwards
    // keeps small negative offsets small: angle 75 on sector 1 gives -15, where Mod360 alone would
    // give 345.
    EXPECT_LE(std::fabs(Mod360(wheel->Angle() - 90.0f * index + 45) - 45), 90.0f / 3 + 0.01f);  // on its sector
}
