// The food mode: the food placed, where food and bad food may go, hints, the win and loss, and the
// flights the check waits for.
#include "ModeWorld.h"
#include "puzzle/modes/SpecialFoodGameModeController.h"

namespace Vantor::Words::testing {
namespace {

class SpecialFoodMode : public ModeWorld {
protected:
    // The params are the amount of food, the amount of bad food and the animal. MakeBoard must
    // come first, because the items are placed on its grid during CheckEnableMode and tests read
    // them right after this call.
    SpecialFoodGameModeController* Make(std::vector<std::string> params, bool expectTaken = true) {
        auto* mode = MakeMode<SpecialFoodGameModeController>();
        mode->_speedSpecialItemsFly = 0.1f;
        EXPECT_EQ(mode->CheckEnableMode(MakeLevel(ELevelType::SpecialFood, std::move(params)), ELevelType::Cross),
                  expectTaken);
        return mode;
    }
    // Gives an empty string when no such item was placed. On boards without crossings each cell
    // has a single word, so the answer is unambiguous for one item of a kind.
    std::u32string WordWith(ECellItemId kind) const {
        const auto cells = grid->ItemCells(kind);
        return cells.empty() ? std::u32string() : cells.front()->words.front();
    }
};

TEST_F(SpecialFoodMode, TheTargetIsTheFoodActuallyPlaced) {
    // Three cells of one word for five food items: the animal needs three.
    MakeBoard({U"CAT"});
    auto* mode = Make({"5", "0", "CAT"});
    EXPECT_EQ(mode->GeneratedItems(), 3);
    EXPECT_EQ(mode->NeedItems(), 3);
    EXPECT_EQ(mode->Animal(), ESpecialFoodAnimal::CAT);
    EndScene();

    // No cell can take food: the level goes to the classic mode.
    MakeBoard({U"CAT", U"TEA"}, ELevelType::Cross, {{U"CAT", 2, U"TEA", 0}});
    // Each of the five cells is ruled out: three are open in CAT, including the one shared with
    // TEA, and TEA's other two are sweet or open.
    for (int k = 0; k < 3; ++k) grid->Cell(U"CAT", k)->opened = true;
    grid->Cell(U"TEA", 1)->sweet = true;
    grid->Cell(U"TEA", 2)->opened = true;
    // Leaves only errors logged by the next attempt for the check below.
    world.ClearLogs();
    Make({"2", "1", "CAT"}, false);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "level '2_7'"));
    // A refused mode must leave no listener behind, or it would react to words while another mode
    // plays the level.
    EXPECT_EQ(hub->onWordSolved.Count(), 0);
}

TEST_F(SpecialFoodMode, FoodOnlyInCellsOfOneWordAndBadFoodNeverBesideFood) {
    // The two shared cells belong to two words each, so food may go only into the other eight.
    MakeBoard({U"CAT", U"TEA", U"EAR", U"RUN"}, ELevelType::Cross, {{U"CAT", 2, U"TEA", 0}, {U"TEA", 2, U"EAR", 0}});
    auto* mode = Make({"2", "3", "LION"});
    EXPECT_EQ(mode->Animal(), ESpecialFoodAnimal::LION);
    for (auto kind : {ECellItemId::FOOD, ECellItemId::FOOD_BAD})
        for (auto* cell : grid->ItemCells(kind)) EXPECT_EQ(cell->words.size(), 1u);
    // Being beside food means sharing its word. Comparing the first word is enough, since the loop
    // above expects each of these cells to have just one.
    for (auto* bad : grid->ItemCells(ECellItemId::FOOD_BAD))
        for (auto* food : grid->ItemCells(ECellItemId::FOOD)) EXPECT_NE(bad->words.front(), food->words.front());
    EXPECT_EQ(mode->GeneratedItems(), 2);
    EXPECT_EQ(static_cast<int>(grid->ItemCells(ECellItemId::FOOD_BAD).size()), mode->GeneratedBadItems());
}

TEST_F(SpecialFoodMode, HintsKeepAwayFromBadFood) {
    // Two words for one food and one bad food: as they may not share a word, each word gets
    // exactly one item.
    MakeBoard({U"ABC", U"DEF"});
    auto* mode = Make({"1", "1", "PANDA"});
    const auto badWord = WordWith(ECellItemId::FOOD_BAD);
    const auto foodWord = WordWith(ECellItemId::FOOD);
    // These stop the test early, because an empty word would make the Cell lookups below return
    // null.
    ASSERT_FALSE(badWord.empty());
    ASSERT_FALSE(foodWord.empty());
    int badIndex = 0, foodIndex = 0;
    for (int k = 0; k < 3; ++k) {
        if (grid->Cell(badWord, k)->special) badIndex = k;
        if (grid->Cell(foodWord, k)->special) foodIndex = k;
    }
    // Another cell of the same three-letter word, wrapping at the end: a bad index of 2 gives 0.
    const int plainIndex = (badIndex + 1) % 3;

    EXPECT_FALSE(mode->CanUseHint(badWord, badIndex));
    EXPECT_TRUE(mode->CanUseHint(badWord, plainIndex));
    EXPECT_TRUE(mode->CanUseHint(foodWord, foodIndex));
    // A hint for the whole word would open the bad cell too, so one bad letter rules out the word,
    // while its other letters may still be hinted one by one.
    EXPECT_FALSE(mode->CanUseHint(badWord));
    EXPECT_TRUE(mode->CanUseHint(foodWord));
    EXPECT_FALSE(mode->CanUseHint(U"XYZ"));
    EXPECT_FALSE(mode->CanUseHint(U"XYZ", 0));
    // The same letter was allowed above; once open it has nothing left to hint.
    grid->Cell(badWord, plainIndex)->opened = true;
    EXPECT_FALSE(mode->CanUseHint(badWord, plainIndex));
}

TEST_F(SpecialFoodMode, FedAnimalWinsAndBadFoodLoses) {
    // With three words, two are still unsolved when the item lands, so the result comes from what
    // was eaten and not from finishing the board.
    MakeBoard({U"ABC", U"DEF", U"GHI"});
    auto* mode = Make({"1", "1", "CAT"});
    auto* label = engine::GameObject::CreateUI("Count")->AddComponent<engine::Text>();
    mode->_itemsCountText = label;
    hub->Solve(WordWith(ECellItemId::FOOD));
    // The game stays paused while the item is in the air and resumes once it has been eaten.
    EXPECT_TRUE(hub->IsPaused());
    world.Advance(1.0);
    EXPECT_EQ(mode->EatenItems(), 1);
    // The counter shows what is still needed: 1 minus 1 eaten.
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
    EXPECT_FALSE(hub->IsPaused());
    EndScene();

    MakeBoard({U"ABC", U"DEF", U"GHI"});
    mode = Make({"1", "1", "CAT"});
    hub->Solve(WordWith(ECellItemId::FOOD_BAD));
    world.Advance(1.0);
    EXPECT_EQ(mode->EatenBadItems(), 1);
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{false}));
}

TEST_F(SpecialFoodMode, ItemsOfOneWordFlyOneAfterTheOtherAndTheCheckWaits) {
    MakeBoard({U"ABCD"});
    auto* mode = Make({"2", "0", "FISH"});
    // Both items are freed and the completion check runs inside this call, while no item has
    // landed yet, so the level must not end here.
    hub->Solve(U"ABCD");
    EXPECT_TRUE(hub->levelEnds.empty());
    // A flight takes three frames. After four the first item has landed and the second is still
    // flying; had both started together, both would be eaten by now.
    world.Step(4);
    EXPECT_EQ(mode->EatenItems(), 1);
    EXPECT_TRUE(hub->levelEnds.empty());
    world.Advance(1.0);
    EXPECT_EQ(mode->EatenItems(), 2);
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
}

TEST_F(SpecialFoodMode, EveryWordSolvedWithoutEnoughFoodLoses) {
    MakeBoard({U"ABC", U"DEF"});
    auto* mode = Make({"1", "0", "CAT"});
    const auto foodWord = WordWith(ECellItemId::FOOD);
    for (const auto& word : hub->words)
        if (word != foodWord) hub->Solve(word);
    EXPECT_TRUE(hub->levelEnds.empty());
    // The food's cell opened without a flight: the item is gone.
    hub->states[foodWord] = foodWord;
    // Raised directly after the state is set by hand, so no cell opens and no flight is pending.
    // The loss must therefore come at once, without advancing the world.
    hub->onWordsSolved.Invoke();
    EXPECT_EQ(mode->EatenItems(), 0);
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace Vantor::Words::testing
