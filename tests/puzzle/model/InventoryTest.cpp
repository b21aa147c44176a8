// The inventory: the hint mask, the remote start definition, counts that announce and save,
// unlocks, clearing data, bad texts and the executor.
#include <gtest/gtest.h>
#include "LevelFixtures.h"
#include "PuzzleWorld.h"
#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/SelectorLettersController.h"
#include "puzzle/InventoryController.h"
#include "puzzle/InventoryItemsExecutor.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Records the count that each announcement carries. This is the count after the change, not the
// amount added or taken.
struct Counts {
    std::vector<std::pair<EInventoryItem, int>> seen;
    void OnChange(EInventoryItem item, int count) { seen.emplace_back(item, count); }
};
}  // namespace

TEST(InventoryTest, HintMaskCoversTheHintItemsOnly) {
    // Each number from 0 to 110 is cast to an item, so values next to the hint ranges are checked
    // as well: 17 is a hint and 18 is not. The range also runs past 63, where shifting a 64-bit
    // mask by the value would be undefined.
    for (int value = 0; value <= 110; ++value) {
        const bool hint = (value >= 11 && value <= 17) || value == 21 || value == 22 || value == 25;
        EXPECT_EQ(InventoryController::IsHint(static_cast<EInventoryItem>(value)), hint) << value;
    }
}

TEST(InventoryTest, AFreshPlayerStartsWithACopyOfTheRemoteDefinition) {
    PuzzleWorld world;
    InventoryController* inventory = InventoryController::Instance();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->GetCount(EInventoryItem::LETTER_NEXT), 2);
    EXPECT_EQ(inventory->GetCoinsPrice(EInventoryItem::LETTER_NEXT), 40);
    // The default count is kept apart from the count held. It is what CheckInitInventoryItem
    // grants once the item is unlocked.
    EXPECT_EQ(inventory->GetDefaultCount(EInventoryItem::LETTER_NEXT_ALL_CELLS), 1);
    EXPECT_EQ(inventory->GetCoinsPrice(EInventoryItem::LETTER_NEXT_ALL_CELLS), 0);  // -5 reads as 0
    // A price of 0 means that the item is not sold for coins, not that it is free.
    EXPECT_FALSE(inventory->GetInventoryItem(EInventoryItem::LETTER_NEXT_ALL_CELLS, false, true)->CanBuyByCoins());
    // WORD_NEXT reads as the default price, whereas WORD_RANDOM below has no entry at all and
    // reads as 0.
    EXPECT_EQ(inventory->GetCoinsPrice(EInventoryItem::WORD_NEXT), InventoryItemModel::DefaultCoinsPrice);
    EXPECT_EQ(inventory->GetCoinsPrice(EInventoryItem::WORD_RANDOM), 0);  // no entry
    EXPECT_FALSE(inventory->HasCount(EInventoryItem::WORD_RANDOM));
}

TEST(InventoryTest, CountsChangeAnnounceAndSave) {
    PuzzleWorld world;
    InventoryController* inventory = InventoryController::Instance();
    Counts counts;
    inventory->onChangeInventoryItemCount.Add(&counts, &Counts::OnChange);
    // The player holds 2, so taking 3 stops at 0. The announcement carries that 0 and not -1.
    inventory->Decrement(EInventoryItem::LETTER_NEXT, 3, true);
    inventory->Increment(EInventoryItem::WORD_RANDOM, 4, true);
    // The last argument is false, so this change is announced but not saved. It comes after the
    // two saved changes, so no later save can carry LETTER_RANDOM into the stored text.
    inventory->Decrement(EInventoryItem::LETTER_RANDOM, 1, false);
    EXPECT_EQ(counts.seen, (std::vector<std::pair<EInventoryItem, int>>{
                               {EInventoryItem::LETTER_NEXT, 0}, {EInventoryItem::WORD_RANDOM, 4}, {EInventoryItem::LETTER_RANDOM, 0}}));
    const auto saved = nlohmann::json::parse(PlayerPrefsManager::GetString(EPlayerPrefsKey::inventory_items));
    EXPECT_EQ(saved["items"]["WORD_RANDOM"]["count"], 4);
    // WORD_RANDOM had no entry in the remote definition and was priced 0 there; the entry that
    // Increment made for it is stored with a price of 25.
    EXPECT_EQ(saved["items"]["WORD_RANDOM"]["coins_price"], 25);
    EXPECT_EQ(saved["items"]["LETTER_NEXT"]["count"], 0);
    EXPECT_FALSE(saved["items"].contains("LETTER_RANDOM"));

    // The store wins over the remote definition on the next load.
    const InventoryItemsModel reloaded = InventoryController::Load(true);
    EXPECT_EQ(reloaded.Find(EInventoryItem::WORD_RANDOM)->Count(), 4);
    // Load(false) passes over the store, so LETTER_NEXT is back at the remote 2 although 0 was
    // saved.
    EXPECT_EQ(InventoryController::Load(false).Find(EInventoryItem::LETTER_NEXT)->Count(), 2);
}

TEST(InventoryTest, UnlockLevelsOrderFreeGameLocationsLast) {
    PuzzleWorld world;
    InventoryController* inventory = InventoryController::Instance();
    // WORD_NEXT is locked at Level(1, 9) and open at Level(2, 1), so the first number decides
    // before the second. Level(0, 1) is open as well: a first number of 0 sorts after the others,
    // not before them.
    const struct {
        LevelItem level;
        bool unlocked;
    } cases[] = {{Level(1, 9), false}, {Level(2, 1), true}, {Level(2, 5), true}, {Level(0, 1), true}};
    for (const auto& c : cases) EXPECT_EQ(inventory->IsUnlocked(EInventoryItem::WORD_NEXT, &c.level), c.unlocked);
    // With no level to compare, an item that has a default entry counts as unlocked, while one
    // without an entry stays locked.
    EXPECT_TRUE(inventory->IsUnlocked(EInventoryItem::WORD_NEXT, nullptr));
    EXPECT_FALSE(inventory->IsUnlocked(EInventoryItem::WORD_RANDOM, nullptr));  // no default entry
}

TEST(InventoryTest, DefaultCountIsGrantedOnceWhenUnlocked) {
    PuzzleWorld world;
    InventoryController* inventory = InventoryController::Instance();
    const LevelItem early = Level(1, 3);
    const LevelItem later = Level(2, 1);
    // A refusal at a level that is too early must not use up the grant, or the call with the later
    // level could not succeed.
    EXPECT_FALSE(inventory->CheckInitInventoryItem(EInventoryItem::WORD_NEXT, &early));
    EXPECT_TRUE(inventory->CheckInitInventoryItem(EInventoryItem::WORD_NEXT, &later));
    EXPECT_EQ(inventory->GetCount(EInventoryItem::WORD_NEXT), 2);
    // The grant is remembered by a stored flag of its own for each item, not worked out from the
    // count.
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::set_default_inventory_item, "WORD_NEXT", false, false));
    // Spending both brings the count back to 0. The next check must still refuse, or a player
    // could refill the item by using it up.
    inventory->Decrement(EInventoryItem::WORD_NEXT, 2, true);
    EXPECT_FALSE(inventory->CheckInitInventoryItem(EInventoryItem::WORD_NEXT, &later));
    EXPECT_EQ(inventory->GetCount(EInventoryItem::WORD_NEXT), 0);
}

TEST(InventoryTest, ClearDataDropsTheControllerAndTheNextUseReloads) {
    PuzzleWorld world;
    InventoryController* inventory = InventoryController::Instance();
    inventory->Increment(EInventoryItem::WORD_RANDOM, 1, true);
    // The controller is gone after the next step. The stored values are deleted before that step,
    // so the instance made afterwards finds no saved count and WORD_RANDOM is 0 again. The old
    // inventory pointer must not be used past this point.
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    PlayerPrefsManager::DeleteAll(true);
    world.World().Step(1);
    EXPECT_FALSE(InventoryController::HasInstance());
    EXPECT_EQ(InventoryController::Instance()->GetCount(EInventoryItem::WORD_RANDOM), 0);
}

TEST(InventoryTest, BadInventoryTextsFallBackToTheNextSource) {
    PuzzleWorld world;
    PlayerPrefsManager::SetString(EPlayerPrefsKey::inventory_items, "{broken");
    // The stored text cannot be parsed, so the load moves on to the remote definition, which gives
    // 2.
    EXPECT_EQ(InventoryController::Load(true).Find(EInventoryItem::LETTER_NEXT)->Count(), 2);
    // Item keys may be numbers or names. This text is refused as a whole, so the caller gets no
    // half-read inventory; the next one, with 2 and Coins, gives two separate items.
    EXPECT_FALSE(InventoryController::ParseStringValue(R"({"items":{"1":{},"coins":{}}})"));
    const auto both = InventoryController::ParseStringValue(R"({"items":{"2":{},"Coins":{}}})");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->GetItems().size(), 2u);
}

namespace {
// A hub that records which operation an item's action used and finishes it at once.
class RecordingHub : public SelectorLettersController {
public:
    std::vector<std::string> calls;
    // When false, each operation still records its name, but it returns false and leaves its
    // callback unused.
    bool accept = true;

    // The cell callbacks take an argument and Run takes none, so each override wraps its callback,
    // by copy, in a function that passes a null cell or an empty list.
    bool SetAndOpenNextLetterCell(EInventoryItem, CellCallback callback) override { return Run("next letter", [=] { callback(nullptr); }); }
    bool SetAndOpenRandomLetterCell(EInventoryItem, CellCallback callback) override { return Run("random letter", [=] { callback(nullptr); }); }
    bool SetAndOpenLetterCellsByLetter(char32_t letter, EInventoryItem, CellsCallback callback) override {
        // The name tells O from other letters, so the recorded text shows which letter the
        // executor chose.
        return Run(letter == U'O' ? "cells of O" : "cells of ?", [=] { callback({}); });
    }
    bool SetAndOpenRandomLetterCells(bool allCells, EInventoryItem, CellsCallback callback) override {
        return Run(allCells ? "random cells" : "random cell", [=] { callback({}); });
    }
    bool SetAndOpenRandomLettersWords(bool, EInventoryItem, CellsCallback callback) override { return Run("letter per word", [=] { callback({}); }); }
    bool CompleteNextWord(bool, EInventoryItem, std::function<void()> callback) override { return Run("next word", callback); }
    bool CompleteRandomWord(EInventoryItem, std::function<void()> callback) override { return Run("random word", callback); }
    // O comes first, and it is the letter expected for LETTER_NEXT_ALL_CELLS.
    std::vector<char32_t> GetNonCompletedLetters() const override { return {U'O', U'G'}; }
    // Both flags must be set to record "sync and check"; with either one false the entry is plain
    // "sync".
    void SyncWithWordsGridStated(bool save, bool check) override { calls.push_back(save && check ? "sync and check" : "sync"); }

private:
    // The name is recorded before finish runs, so a sync started from the callback lands after its
    // operation in the list. Finishing within the call also means that the tests need no steps of
    // the world.
    bool Run(const std::string& name, const std::function<void()>& finish) {
        calls.push_back(name);
        if (accept) finish();
        return accept;
    }
};
}  // namespace

TEST(InventoryTest, ExecutorRunsEachItemsActionOnTheHub) {
    PuzzleWorld world;
    auto* object = engine::GameObject::Create("Hub");
    auto* hub = object->AddComponent<RecordingHub>();
    // Adding the component is enough to make the hub the shared instance, and that is where the
    // executor finds it.
    ASSERT_EQ(SelectorLettersController::Instance(), hub);
    const struct {
        EInventoryItem item;
        const char* operation;
    } cases[] = {
        {EInventoryItem::LETTER_NEXT, "next letter"},          {EInventoryItem::LETTER_NEXT_SPECIAL, "next letter"},
        {EInventoryItem::LETTER_NEXT_ALL_CELLS, "cells of O"}, {EInventoryItem::LETTER_RANDOM, "random letter"},
        {EInventoryItem::LETTER_RANDOM_ALL_CELLS, "random cells"}, {EInventoryItem::LETTERS_OF_WORDS, "letter per word"},
        {EInventoryItem::WORD_NEXT, "next word"},              {EInventoryItem::DEV_WORD_NEXT, "next word"},
        {EInventoryItem::WORD_RANDOM, "random word"},          {EInventoryItem::DEV_WORD_RANDOM, "random word"},
    };
    for (const auto& c : cases) {
        hub->calls.clear();
        int called = 0;
        EXPECT_TRUE(InventoryItemsExecutor::Execute(c.item, true, [&] { ++called; }));
        // Comparing the whole list checks the order, operation first and sync second, and also
        // rules out a second operation or a second sync.
        EXPECT_EQ(hub->calls, (std::vector<std::string>{c.operation, "sync and check"})) << ToString(c.item);
        EXPECT_EQ(called, 1);
    }

    // A refused action calls back at once without syncing; an item without an action never calls back.
    hub->accept = false;
    hub->calls.clear();
    int called = 0;
    EXPECT_FALSE(InventoryItemsExecutor::Execute(EInventoryItem::WORD_NEXT, false, [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(hub->calls, std::vector<std::string>{"next word"});
    // These items have no action on the hub. The count stays at the 1 left by the refused
    // WORD_NEXT, which shows that their callbacks did not run.
    for (auto item : {EInventoryItem::LETTER_SELECT, EInventoryItem::WORD_SELECT, EInventoryItem::COINS}) {
        EXPECT_FALSE(InventoryItemsExecutor::Execute(item, false, [&] { ++called; }));
    }
    EXPECT_EQ(called, 1);
    // The hub is destroyed at once and not at the end of a frame, so the next call finds no
    // instance and must return false instead of using a dead object.
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(InventoryItemsExecutor::Execute(EInventoryItem::WORD_NEXT, false, [&] { ++called; }));
}
