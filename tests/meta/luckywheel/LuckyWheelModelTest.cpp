// The lucky wheel's remote model: steps, items in order, and the inventory items of booster types.
#include <gtest/gtest.h>

#include "meta/luckywheel/LuckyWheelItemsModel.h"
#include "puzzle/EInventoryItem.h"

using namespace Vantor::Screens::LuckyWheel;

TEST(LuckyWheelModelTest, StepsReadAsIntegersAndStopAtTheLast) {
    struct Case {
        std::vector<std::string> rewards;
        std::vector<int> counts;  // Count() after 0, 1, 2, ... upgrades
    };
    const Case cases[] = {
        {{"10", "20", "50"}, {10, 20, 50, 50}},
        {{"x", "7"}, {0, 7, 7}},    // a text that is not an integer counts 0
        {{"3.5"}, {0, 0}},
        {{}, {0, 0}},               // no steps at all
    };
    for (const auto& c : cases) {
        LuckyWheelItemModel item(ELuckyWheelItemType::Gold, 1, c.rewards);
        for (size_t i = 0; i < c.counts.size(); ++i) {
            EXPECT_EQ(item.Count(), c.counts[i]) << c.rewards.size() << " steps, upgrade " << i;
            EXPECT_EQ(item.CanUpgrade(), i + 1 < c.rewards.size());
            item.Upgrade();
        }
    }
    LuckyWheelItemModel chest(ELuckyWheelItemType::Chest, 5, {"chest_a", "chest_b"});
    EXPECT_EQ(chest.Reward(), "chest_a");
    chest.Upgrade();
    EXPECT_EQ(chest.Reward(), "chest_b");
}

TEST(LuckyWheelModelTest, ParsesTheRemoteItemsInOrder) {
    const auto model = LuckyWheelItemsModel::Parse(
        R"({"items":[{"type":"Gold","probability":30,"rewards":["10","20"]},)"
        R"({"type":"LETTERS_OF_WORDS","probability":"8","min_level":"2_3","rewards":[1]},)"
        R"({"type":6,"probability":4,"rewards":["wheel_chest"]},{"type":"Nonsense"}]})");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->items.size(), 4u);
    EXPECT_EQ(model->items[0]->Type(), ELuckyWheelItemType::Gold);
    EXPECT_EQ(model->items[0]->Probability(), 30);
    EXPECT_EQ(model->items[0]->MinLevel(), "1_1");
    EXPECT_EQ(model->items[1]->Type(), ELuckyWheelItemType::LETTERS_OF_WORDS);
    EXPECT_EQ(model->items[1]->Probability(), 8);
    EXPECT_EQ(model->items[1]->MinLevel(), "2_3");
    EXPECT_EQ(model->items[1]->Count(), 1);  // a number in the list reads as its text
    EXPECT_EQ(model->items[2]->Type(), ELuckyWheelItemType::Chest);
    EXPECT_EQ(model->items[3]->Type(), ELuckyWheelItemType::None);
    EXPECT_EQ(model->items[3]->Probability(), 0);

    for (const char* broken : {"", "[1,2]", "{\"items\": 3", "not json"}) EXPECT_FALSE(LuckyWheelItemsModel::Parse(broken)) << broken;
    const auto empty = LuckyWheelItemsModel::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Empty());
}

TEST(LuckyWheelModelTest, BoosterTypesNameTheInventoryItemOfTheirValue) {
    // The wheel grants a booster sector as the inventory item of the same value.
    for (auto type : {ELuckyWheelItemType::LETTER_SELECT, ELuckyWheelItemType::LETTERS_OF_WORDS, ELuckyWheelItemType::WORD_SELECT})
        EXPECT_EQ(Vantor::Words::ToString(static_cast<Vantor::Words::EInventoryItem>(static_cast<int>(type))), ToString(type));
}
