// The store without a platform store: catalogue lookups, no purchase started, and a shop window
// that always shows.
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "store/InAppPurchasesManager.h"
#include "store/ShopDataConfigs.h"
#include "store/UIShopScreen.h"

using namespace Vantor;
using namespace Vantor::Store;

// Checks the store with nothing from a platform behind it. Each test builds a World first, since
// the singletons it then asks for live in that environment. The catalogue tests compare lookups on
// the shared instance and on a local one filled from text; the purchase test hooks a static event,
// and the window test moves time on by hand to let the shop open and close.
TEST(ShopCatalogueTest, ThePackedCatalogueAnswersItsItemsById) {
    engine::testing::World world;
    ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    ASSERT_TRUE(catalogue);
    const IShopItem* noads = catalogue->GetStoreItemByItemId(EInAppPurchaseItem::noads);
    ASSERT_TRUE(noads);
    // The price comes from the packed catalogue here, as no store has supplied a label of its own.
    EXPECT_FALSE(noads->Price().empty());
    ASSERT_EQ(noads->GetRewards().size(), 1u);
    EXPECT_EQ(noads->GetRewards()[0].EntityType(), Words::EInventoryItem::NO_ADS);
    // The text lookup takes "GOLD_1" for gold_1 despite the letter case, and both lookups must
    // hand back the same object, since pointers are compared.
    EXPECT_EQ(catalogue->GetStoreItemById("GOLD_1"), catalogue->GetStoreItemByItemId(EInAppPurchaseItem::gold_1));
    EXPECT_TRUE(catalogue->GetStoreItemByItemId(EInAppPurchaseItem::subscription_yearly_1));
    // An id can exist in the enum without a catalogue entry; the lookup then gives null, so
    // callers have to check.
    EXPECT_FALSE(catalogue->GetStoreItemByItemId(EInAppPurchaseItem::boost_pack_7));
}

TEST(ShopCatalogueTest, UnknownItemsAreSkippedAndTheStoreLabelWins) {
    engine::testing::World world;
    ShopDataConfigs catalogue;
    from_json(nlohmann::json::parse(R"({"shopItems": [{"itemId": "bogus"}, {"itemId": 2, "price": "$1",
              "rewards": {"coins": 10, "UNKNOWN": 1, "11": 2}}]})"), catalogue);
    ASSERT_EQ(catalogue.ShopItems().size(), 1u);
    IShopItem& item = *catalogue.ShopItems()[0];
    EXPECT_EQ(item.ItemId(), EInAppPurchaseItem::gold_2);
    // Two of the three rewards stay: "coins" by its name and "11" by its number. The unknown name
    // is dropped without costing the item its other rewards.
    EXPECT_EQ(item.GetRewards().size(), 2u);
    EXPECT_EQ(item.Price(), "$1");
    item.SetStoreProductData(StoreProductData{"t", "p", 1.0f, "1,00 €", "EUR", "", ""});
    EXPECT_EQ(item.Price(), "1,00 €");
}

TEST(PurchasesTest, WithoutAStoreNoPurchaseStartsAndNothingIsDelivered) {
    engine::testing::World world;
    int delivered = 0;
    InAppPurchasesManager::onPurchaseSucceed.Add([&](const IShopItem&, UI::EScreenId) { ++delivered; });
    InAppPurchasesManager::Initialize();
    EXPECT_FALSE(InAppPurchasesManager::IsInitialized());
    EXPECT_FALSE(InAppPurchasesManager::MakePurchase(EInAppPurchaseItem::noads, UI::EScreenId::Settings));
    EXPECT_EQ(delivered, 0);
    // The handler holds a reference to the local counter while the event is static, so it has to
    // go before the test returns.
    InAppPurchasesManager::onPurchaseSucceed.Clear();
}

TEST(ShopScreenTest, TheShopAlwaysHasAWindowToShowAndClose) {
    engine::testing::World world;
    UIShopScreen* shop = UIShopScreen::Instance();
    ASSERT_TRUE(shop);
    EXPECT_EQ(UIShopScreen::Instance(), shop);
    shop->Show(true, false);
    world.Advance(0.5);
    EXPECT_EQ(shop->ScreenState(), UI::EScreenState::OPEN);
    shop->OnCloseClick();
    world.Advance(1.0);
    EXPECT_EQ(shop->ScreenState(), UI::EScreenState::CLOSE);
}
