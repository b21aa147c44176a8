// The shop window: its pages of priced cards, purchases with a test confirmation, cancels, failures
// and the ad removal card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "StoreWorld.h"
#include "engine/core/GameObject.h"
#include "foundation/GameRecorders.h"
#include "foundation/ui/ActivityIndicatorController.h"
#include "foundation/ui/MessageDialogUI.h"
#include "foundation/ui/ScrollPaginator.h"
#include "store/ShopButtonNoAdsUI.h"
#include "store/ShopButtonWithItemsUI.h"
#include "store/UIShopCoinsItem.h"
#include "store/UIShopScreen.h"

using namespace Vantor;
using namespace Vantor::Store;
using Vantor::Testing::StoreWorld;
using Words::EInventoryItem;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts from its own world, and the
// helpers below read the shop and the dialog through their singletons.
class ShopWindowTest : public ::testing::Test {
protected:
    // The 0.6 seconds carry the shop past its opening, after which its state reads OPEN and its
    // cards can be tapped. Each test here picks its store before calling this, because the shop
    // takes its prices and purchases from that store.
    UIShopScreen* Open() {
        UIShopScreen* shop = UIShopScreen::Instance();
        shop->Show(true, false);
        world.Advance(0.6);
        return shop;
    }

    // Searches both pages, so a card is found even while its page is off screen. The first card
    // with the id decides the result: if it is not a T, the cast gives null and the search stops
    // there. Tests that name a type therefore also check which kind of card was built for the
    // product.
    template <typename T = ShopButtonUI>
    T* Button(UIShopScreen* shop, EInAppPurchaseItem id) {
        for (auto& page : shop->_shopItemsContainers)
            for (auto& button : page->_shopItems)
                if (button->ItemId() == id) return dynamic_cast<T*>(button.Get());
        return nullptr;
    }

    // A missing text yields "(none)", so a comparison fails with a readable value where a
    // dereference would crash the run.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "(none)"; }

    static UI::MessageDialogUI* Dialog() { return UI::MessageDialogUI::Instance(); }
    // The path is relative to the dialog's own transform, as in "Card/Title". Only a path that is
    // not found gives "(none)"; the dialog must exist, and a found object must carry a Text
    // component.
    static std::string DialogText(const char* path) {
        engine::Transform* found = Dialog()->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<engine::Text>()->GetText() : "(none)";
    }
    // If the dialog has no button of this type nothing is tapped and nothing fails here, so
    // callers check the result of the tap themselves.
    void TapDialog(UI::EMessageDialogButton type) {
        world.Step();  // the dialog lays its buttons out
        for (auto* button : Dialog()->GetGameObject()->GetComponentsInChildren<UI::MessageDialogButtonUI>(true))
            if (button->Type() == type) world.Tap(button->Button()->GetGameObject());
    }
    // An indicator that has not been created counts as not dimmed, so this can be asked before any
    // purchase has run.
    static bool Dimmed() {
        auto* indicator = UI::ActivityIndicatorController::Instance();
        return indicator && indicator->GetGameObject()->ActiveSelf();
    }

    StoreWorld world;
};

}  // namespace

TEST_F(ShopWindowTest, TheShopIsReachedThroughInstanceWithTwoSwipedPagesOfPricedCards) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    // With false the store stays unanswered until AnswerInitialized is called, which gives the
    // test a moment to see the configured prices.
    auto store = world.UseFakeStore(false);
    UIShopScreen* shop = Open();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->IsResourcesWrapper());
    EXPECT_EQ(UIShopScreen::Instance(), shop);
    EXPECT_EQ(shop->ScreenState(), UI::EScreenState::OPEN);
    auto* paginator = shop->GetGameObject()->GetComponentInChildren<UI::ScrollPaginator>();
    ASSERT_TRUE(paginator);
    EXPECT_EQ(paginator->PagesCount(), 2);
    EXPECT_EQ(paginator->CurrentPageId(), 0);

    // Configured prices until the store answers, the store's labels after.
    EXPECT_EQ(Text(Button(shop, EInAppPurchaseItem::gold_1)->_priceValueText), "$0.99");
    // The number and the label are passed separately, and the card shows the label as it is,
    // decimal comma included. The shop is already open at this point, so the answer has to reach
    // cards on screen without a reopening.
    store->AnswerInitialized(0.99, "0,99 €");
    EXPECT_EQ(Text(Button(shop, EInAppPurchaseItem::gold_1)->_priceValueText), "0,99 €");

    auto* plain = Button<UIShopCoinsItem>(shop, EInAppPurchaseItem::gold_1);
    EXPECT_EQ(Text(plain->_countText), "100");
    // The profit panel depends on the discount: gold_1 has none and hides it, while gold_3 shows
    // it with "-20%".
    EXPECT_FALSE(plain->_profitPanelRectTransform->GetGameObject()->ActiveSelf());
    auto* discounted = Button<UIShopCoinsItem>(shop, EInAppPurchaseItem::gold_3);
    EXPECT_TRUE(discounted->_profitPanelRectTransform->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(discounted->_profitText), "-20%");

    // The pack shows its largest count and one slot per item it holds.
    auto* pack = Button<ShopButtonWithItemsUI>(shop, EInAppPurchaseItem::boost_pack_1);
    // The count is the maximum over the pack and not a total: 200 coins, 3 and 1 give 200, where a
    // sum would give 204.
    EXPECT_EQ(pack->GetRewardCount(StoreWorld::Item(EInAppPurchaseItem::boost_pack_1)), 200);
    // Only active slots are collected, so the comparison fails for a slot wrongly left visible as
    // well as for a missing or miscounted one.
    std::map<EInventoryItem, std::string> shown;
    for (auto& [item, slot] : pack->_inventoryItems)
        if (slot->GetGameObject()->ActiveSelf()) shown[item] = Text(slot->_countText);
    EXPECT_EQ(shown, (std::map<EInventoryItem, std::string>{
                         {EInventoryItem::COINS, "200"}, {EInventoryItem::LETTER_NEXT, "3"}, {EInventoryItem::WORD_NEXT, "1"}}));

    // A swipe to the left opens the booster page.
    world.Drag({{900, 960}, {700, 960}, {400, 960}, {150, 960}});
    // The drag covers 750 units at a constant height; the extra second lets the page settle before
    // the current page is read.
    world.Advance(1.0);
    EXPECT_EQ(paginator->CurrentPageId(), 1);

    shop->OnCloseClick();
    world.Advance(1.0);
    EXPECT_EQ(shop->ScreenState(), UI::EScreenState::CLOSE);
    // One opening and one closing publish a popup action and a store action each. The exact counts
    // also show that the price update and the swipe in between published none of these again.
    EXPECT_EQ(actions.Count(EGameAction::Popup_Enable), 1);
    EXPECT_EQ(actions.Count(EGameAction::Store_Enable), 1);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Disable), 1);
    EXPECT_EQ(actions.Count(EGameAction::Store_Disable), 1);
}

TEST_F(ShopWindowTest, APurchaseAsksForATestConfirmationDimsTheShopWhileItRunsAndGrantsOnce) {
    world.UseLocalStore();
    UIShopScreen* shop = Open();
    // The balance is read after opening and before the tap, so the later checks measure only what
    // this purchase grants.
    const int coins = StoreWorld::Coins();
    world.Tap(Button(shop, EInAppPurchaseItem::gold_1)->_button->GetGameObject());
    // The block begins with the tap, before the dialog is answered, so a second card cannot start
    // another purchase meanwhile.
    EXPECT_TRUE(shop->IsBlocked());
    ASSERT_TRUE(Dialog() && Dialog()->IsShown());
    EXPECT_EQ(DialogText("Card/Title"), "Test purchase");
    EXPECT_NE(DialogText("Card/Message").find("no money is taken"), std::string::npos);
    EXPECT_NE(DialogText("Card/Message").find("Handful of coins"), std::string::npos);
    EXPECT_NE(DialogText("Card/Message").find("$0.99"), std::string::npos);
    // Two frames pass so that a dim started by the tap would have had time to appear.
    world.Step(2);
    EXPECT_FALSE(Dimmed());  // the dialog stays tappable

    TapDialog(UI::EMessageDialogButton::OK);
    EXPECT_FALSE(Dialog()->IsShown());
    // Confirming swaps the dialog for the dim, while the block set by the tap simply continues.
    // The coins are still unchanged, as they are granted when processing ends and not on
    // confirmation.
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(shop->IsBlocked());
    EXPECT_EQ(StoreWorld::Coins(), coins);

    // The extra 0.1 seconds puts the clock just past the end of processing. The grant and the
    // unblocking are both expected by then, and the shop itself stays open.
    world.Advance(sdk::store::LocalTestStore::ProcessingSeconds + 0.1);
    EXPECT_EQ(StoreWorld::Coins(), coins + 100);
    EXPECT_FALSE(shop->IsBlocked());
    EXPECT_EQ(shop->ScreenState(), UI::EScreenState::OPEN);
    // The dim outlasts the unblocking, so it gets another second before it is checked. No dialog
    // may follow a successful purchase.
    world.Advance(1.0);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Dialog()->IsShown());

    // A missing or empty file makes the parse throw, which fails the test.
    std::ifstream in(engine::Application::PersistentDataPath() / "store" / "receipts.json");
    const auto receipts = nlohmann::json::parse(in)["receipts"];
    // This has to be an ASSERT, since the next lines index the first receipt. A size of one also
    // shows that a single tap left a single record.
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]["productId"], "gold_1");
    EXPECT_EQ(receipts[0]["state"], "finished");
}

TEST_F(ShopWindowTest, ACancelledConfirmationOnlyUnblocksTheShop) {
    world.UseLocalStore();
    UIShopScreen* shop = Open();
    const int coins = StoreWorld::Coins();
    world.Tap(Button(shop, EInAppPurchaseItem::gold_4)->_button->GetGameObject());
    ASSERT_TRUE(Dialog() && Dialog()->IsShown());
    TapDialog(UI::EMessageDialogButton::CANCEL);
    // The wait comes before the checks so that a late grant, dim or dialog would be caught too.
    world.Advance(1.0);
    EXPECT_FALSE(shop->IsBlocked());
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(StoreWorld::Coins(), coins);
}

TEST_F(ShopWindowTest, ARefusedOrFailedPurchaseShowsThePurchaseErrorButAStrayFailureChangesNothing) {
    auto store = world.UseFakeStore(false);
    UIShopScreen* shop = Open();
    // The store has not started: the shop blocks and unblocks at once, then says so.
    world.Tap(Button(shop, EInAppPurchaseItem::gold_2)->_button->GetGameObject());
    // Nothing advances between the tap and this check, so the refusal is handled within the tap
    // itself.
    EXPECT_FALSE(shop->IsBlocked());
    ASSERT_TRUE(Dialog() && Dialog()->IsShown());
    EXPECT_EQ(DialogText("Card/Message"), "The purchase did not go through. Please try again later.");
    // The error is dismissed here so that each later check of IsShown speaks about a new dialog.
    TapDialog(UI::EMessageDialogButton::OK);
    EXPECT_FALSE(Dialog()->IsShown());

    store->AnswerInitialized();
    // No purchase is pending in the shop, because the earlier tap was already refused. The same
    // reason and product raise the error at the end of this test, where a tap comes first.
    store->FailPurchase("gold_2", sdk::store::PurchaseFailureReason::PaymentDeclined);
    EXPECT_FALSE(Dialog()->IsShown());

    world.Tap(Button(shop, EInAppPurchaseItem::gold_2)->_button->GetGameObject());
    EXPECT_TRUE(shop->IsBlocked());
    // A cancel by the player ends the block like any failure but shows no error, since the player
    // already knows the outcome.
    store->FailPurchase("gold_2", sdk::store::PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(shop->IsBlocked());
    EXPECT_FALSE(Dialog()->IsShown());

    world.Advance(UI::ActivityIndicatorController::FadeTime + 0.1);  // the dim fades out first
    world.Tap(Button(shop, EInAppPurchaseItem::gold_2)->_button->GetGameObject());
    store->FailPurchase("gold_2", sdk::store::PurchaseFailureReason::PaymentDeclined);
    EXPECT_FALSE(shop->IsBlocked());
    EXPECT_TRUE(Dialog()->IsShown());
}

TEST_F(ShopWindowTest, TheAdRemovalCardIsCoveredOnceAdsAreOff) {
    auto store = world.UseFakeStore();
    UIShopScreen* shop = Open();
    auto* noads = Button<ShopButtonNoAdsUI>(shop, EInAppPurchaseItem::noads);
    ASSERT_TRUE(noads);
    EXPECT_FALSE(noads->_blockPanel->ActiveSelf());
    // Bought while its page is off screen: covered when the page comes in.
    store->CompletePurchase("noads");
    // Page indexes start at zero, so 1 is the second page, the one holding this card. The frame
    // after it lets the card refresh before its cover is read.
    shop->GetGameObject()->GetComponentInChildren<UI::ScrollPaginator>()->OpenPage(1, false, true);
    world.Step();
    EXPECT_TRUE(noads->_blockPanel->ActiveSelf());
    // With the page now on screen the card follows the player data directly: the cover goes
    // without a frame in between.
    ApplicationController::PlayerDataManager().SetBoughtNoAds(false);
    EXPECT_FALSE(noads->_blockPanel->ActiveSelf());
}
