// Cell items: placing them on cells, their lift when the cell opens, flights, fades and looks.
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "gameplay/grid/GridTestWorld.h"
#include "gameplay/grid/LetterCellBumblebeeItem.h"
#include "gameplay/grid/LetterCellFoodItem.h"
#include "gameplay/grid/LetterCellItemsPrefab.h"
#include "gameplay/grid/LetterCellPresentItem.h"
#include "gameplay/grid/UILetterCellPrefab.h"

namespace Vantor::Words::testing {
namespace {

// Checks the items that sit on letter cells. Some tests place them through a grid with
// ActivateSpecialCell and read them back with GetSpecialItem; others build one item from
// LetterCellItemsPrefab under a Holder and drive its shows, flights and fades directly. The tests
// move animations on through world.Step and world.Advance, so a check made straight after a call
// sees what that call did at once, and a check after an advance sees what the animation did.
// Callbacks count or record their calls, which lets a test tell an immediate answer from a delayed
// one.
class CellItemsTest : public GridTest {
protected:
    // Gives an item a 120 by 120 parent under the canvas, so it can be tested without a grid or a
    // cell.
    engine::Transform* Holder() {
        auto* holder = engine::GameObject::CreateUI("Holder", canvas);
        holder->GetRectTransform()->SetSizeDelta({120, 120});
        return holder->GetTransform();
    }
};

TEST_F(CellItemsTest, ACellItemSitsOnItsCellAndLiftsOffTheMomentTheCellOpens) {
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    UILetterCell* cell = grid->GetLetterCell(U"CAT", 1);
    std::vector<std::string> events;
    // Keeps the item's completion callback, so the test itself decides when the item counts as
    // landed.
    std::function<void()> finish;
    ASSERT_TRUE(grid->ActivateSpecialCell(ECellItemId::BUMBLEBEE, U"CAT", 1, [&](UILetterCell* opened, auto done) {
        EXPECT_EQ(opened, cell);
        events.push_back("item");
        finish = std::move(done);
    }));
    // CAT has letters 0 to 2, so index 7 names no cell and the placement is refused.
    EXPECT_FALSE(grid->ActivateSpecialCell(ECellItemId::BUMBLEBEE, U"CAT", 7, nullptr));
    BaseLetterCellItem* item = grid->GetSpecialItem(cell);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(cell->IsSpecial());
    EXPECT_EQ(item->SpecialItemId(), ECellItemId::BUMBLEBEE);
    EXPECT_EQ(item->GetTransform()->Parent(), cell->GetTransform());
    // While it sits on the cell, the item's upper anchor is the cell's far corner. After the lift
    // its anchors move to the centre, as checked below.
    EXPECT_EQ(item->GetGameObject()->GetRectTransform()->AnchorMax(), engine::Vector2(1, 1));
    world.Advance(1.1);  // the bee has flown in

    // Taken once the bee is at rest, because the lift must not move the item on screen even though
    // its parent changes.
    const engine::Vector3 onScreen = item->GetTransform()->Position();
    // The item callback runs inside this call, while the opened callback waits for the animation.
    // The clock does not move before the check, so only the first may be in the list.
    grid->OpenLetterCell(U"CAT", 1, EInventoryItem::NONE, true, true, [&](UILetterCell*) { events.push_back("opened"); });
    EXPECT_EQ(events, std::vector<std::string>{"item"});  // before the open animation ends
    EXPECT_EQ(item->GetTransform()->Parent()->GetGameObject()->Name(), "SpecialItems");
    EXPECT_NEAR((item->GetTransform()->Position() - onScreen).Magnitude(), 0.0f, 0.01f);
    EXPECT_EQ(item->GetGameObject()->GetRectTransform()->AnchorMin(), engine::Vector2(0.5f, 0.5f));

    // The mode takes the item (clears the flag) and, once it has landed, finishes it.
    cell->DisableSpecialItem();
    // Calling an empty std::function throws, so the test stops here if the item callback never
    // handed one over.
    ASSERT_TRUE(finish);
    finish();
    world.Advance(0.6);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    EXPECT_EQ(grid->GetSpecialItem(cell), nullptr);
    // The item went back to its pool: the next bee is the same object.
    ASSERT_TRUE(grid->ActivateSpecialCell(ECellItemId::BUMBLEBEE, U"DOG", 0, nullptr));
    // A pointer kept after the finish can therefore come to mean an item on another cell: here the
    // bee from CAT now sits on DOG.
    EXPECT_EQ(grid->GetSpecialItem(grid->GetLetterCell(U"DOG", 0)), item);
}

TEST_F(CellItemsTest, AtLevelEndEveryPlacedItemGoesBackDeactivated) {
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    grid->ActivateSpecialCell(ECellItemId::FOOD, U"CAT", 0, nullptr);
    grid->ActivateSpecialCell(ECellItemId::FOOD_BAD, U"DOG", 2, nullptr);
    BaseLetterCellItem* food = grid->GetSpecialItem(grid->GetLetterCell(U"CAT", 0));
    BaseLetterCellItem* bad = grid->GetSpecialItem(grid->GetLetterCell(U"DOG", 2));
    // Both pointers are dereferenced below, so a failed placement has to end the test here.
    ASSERT_TRUE(food && bad);
    EXPECT_EQ(bad->SpecialItemId(), ECellItemId::FOOD_BAD);
    // No time passes between this call and the checks, so the items, the cell's flag and the
    // lookup must all be cleared at once, without waiting for a fade.
    grid->DeactivateSpecialCells();
    EXPECT_FALSE(food->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bad->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(grid->GetLetterCell(U"CAT", 0)->IsSpecial());
    EXPECT_EQ(grid->GetSpecialItem(grid->GetLetterCell(U"CAT", 0)), nullptr);
}

TEST_F(CellItemsTest, AKindWithoutATemplatePlacesNothingAndIsRefused) {
    auto* grid = Plain();
    // Only the cell template is supplied, and before Start lays out the words, so the grid can
    // make its letter cells but has nothing to make an item from.
    grid->SetTemplates(UILetterCellPrefab::BuildCell(grid->GetTransform()), nullptr, {}, nullptr);
    Start(grid, MakeLevel({U"CAT", U"DOG"}));
    EXPECT_FALSE(grid->ActivateSpecialCell(ECellItemId::BUMBLEBEE, U"CAT", 0, nullptr));
    EXPECT_EQ(grid->GetSpecialItem(grid->GetLetterCell(U"CAT", 0)), nullptr);
    EXPECT_FALSE(grid->GetLetterCell(U"CAT", 0)->IsSpecial());
    // The overload that takes a kind and a parent, not a cell, must answer null as well.
    EXPECT_EQ(grid->GetSpecialItem(ECellItemId::FOOD, canvas), nullptr);
}

TEST_F(CellItemsTest, ABeeArrivesFromANeighbouringScreenAndFacesWhereItFlies) {
    auto* bee = LetterCellItemsPrefab::BuildBumblebee(Holder());
    bee->ResetSize(true);
    world.Step();
    bee->Show(true);
    const engine::Vector2 start = bee->GetGameObject()->GetRectTransform()->AnchoredPosition();
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Each axis is off by one whole screen or not at all, and not both by zero, which leaves the
    // eight screens around this one. With 1080 by 1920, (1080, 0) and (-1080, 1920) pass, while
    // (540, 0) fails.
    EXPECT_TRUE(std::fabs(start.x) == w || start.x == 0) << start.x;
    EXPECT_TRUE(std::fabs(start.y) == h || start.y == 0) << start.y;
    EXPECT_FALSE(start.x == 0 && start.y == 0);
    world.Advance(1.05);
    EXPECT_NEAR(bee->GetTransform()->LocalPosition().Magnitude(), 0.0f, 0.5f);

    int landed = 0;
    bee->FlyToLocal({300, 0, 0}, 0.5f, [&](BaseLetterCellItem*) { ++landed; });
    // At 0.3 s of a 0.5 s flight the bee is still on its way, so its facing is read in the air.
    // The next 0.3 s takes it past the landing.
    world.Advance(0.3);
    EXPECT_GT(bee->Bumblebee()->LocalScale().x, 0.0f);
    world.Advance(0.3);
    EXPECT_EQ(landed, 1);
    // The bee now starts from x = 300, so it flies left and must be mirrored by a negative x
    // scale.
    bee->FlyToLocal({-300, 0, 0}, 0.5f, nullptr);
    world.Advance(0.3);
    EXPECT_LT(bee->Bumblebee()->LocalScale().x, 0.0f);
}

TEST_F(CellItemsTest, FlightsAndFadesCallBackAtOnceWhenThereIsNothingToDo) {
    auto* present = LetterCellItemsPrefab::BuildPresent(Holder());
    world.Step();
    // A running total over the three cases: 1 after the refused flight, 2 after the hide with
    // nothing to fade, 3 after the real fade.
    int calls = 0;
    // A target outside every canvas: no flight.
    auto* nowhere = engine::GameObject::Create("Nowhere");
    const engine::Vector3 before = present->GetTransform()->Position();
    present->FlyTo(nowhere->GetTransform(), 1.0f, [&](BaseLetterCellItem*) { ++calls; });
    EXPECT_EQ(calls, 1);
    // Half of the requested second is enough to reveal a flight that started in spite of the early
    // callback.
    world.Advance(0.5);
    EXPECT_EQ(present->GetTransform()->Position(), before);
    // Hidden already (opacity 0): off and called back at once; visible: after the 0.5 s fade.
    present->GetGameObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    present->Hide(true, [&](BaseLetterCellItem*) { ++calls; });
    EXPECT_EQ(calls, 2);
    // Makes the item visible again without an animation, so the next Hide has something to fade
    // and must hold its callback back.
    present->Show(false);
    present->Hide(true, [&](BaseLetterCellItem*) { ++calls; });
    EXPECT_EQ(calls, 2);
    world.Advance(0.55);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(present->GetGameObject()->ActiveSelf());
}

TEST_F(CellItemsTest, AFlightLandsOnItsTargetAndThePresentStopsPulsingWhenMoved) {
    auto* present = LetterCellItemsPrefab::BuildPresent(Holder());
    auto* target = engine::GameObject::CreateUI("Target", canvas);
    target->GetRectTransform()->SetAnchoredPosition({300, -500});
    world.Step();
    present->Blink();
    EXPECT_TRUE(present->IsBlinking());
    // The pulse has to end with the change of parent itself, before any flight begins.
    present->SetParent(target->GetRectTransform(), false);
    EXPECT_FALSE(present->IsBlinking());
    int landed = 0;
    present->FlyTo(target->GetTransform(), 0.5f, [&](BaseLetterCellItem*) { ++landed; });
    world.Advance(0.55);
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR((present->GetTransform()->Position() - target->GetTransform()->Position()).Magnitude(), 0.0f, 0.5f);
}

TEST_F(CellItemsTest, FoodShowsWithAGlowThatGoesOffForTheFlight) {
    auto* food = LetterCellItemsPrefab::BuildFood(Holder());
    // Switched off first, so that finding it on afterwards proves Show did it and not the prefab's
    // starting state.
    food->LightingImage()->GetGameObject()->SetActive(false);
    food->Show(false);
    EXPECT_EQ(food->SpecialItemId(), ECellItemId::FOOD);
    EXPECT_TRUE(food->LightingImage()->GetGameObject()->ActiveSelf());
    // Called directly, so the glow is checked without running a flight.
    food->BeforeFly();
    EXPECT_FALSE(food->LightingImage()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Vantor::Words::testing
