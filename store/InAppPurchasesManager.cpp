/*
 * Registers the catalogue's items with the platform store, feeds the store's prices back into them
 * and reports delivered purchases as events. Initialize merges the remote texts, builds the
 * product list and starts the store; the answer reaches the listener as OnInitialized, which keeps
 * the controller that MakePurchase and the product lookups need. A purchase comes back through
 * ProcessPurchase or OnPurchaseFailed, and a success is reported with the window that MakePurchase
 * left in the shared Runtime. Ids of granted transactions are saved in the preferences, so a
 * repeated delivery is closed without a second event.
 */
#include "store/InAppPurchasesManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MonoBehaviourManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "sdk/store/LocalTestStore.h"
#include "sdk/store/StoreService.h"
#include "services/RemoteConfigController.h"
#include "services/RemoteConfigValues.h"
#include "store/PurchaseDialogs.h"
#include "store/ShopDataConfigs.h"
#include "shell/ApplicationController.h"
#include "store/SubscriptionsManager.h"

namespace Vantor::Store {

namespace {

using sdk::store::PurchaseProcessingResult;

// Strips spaces only, not tabs or line breaks. A text of nothing but spaces returns early, since
// substr would throw on npos as its start.
std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Derives the currency from the sign in the label, matched as UTF-8 bytes: "4,99 €" gives EUR,
// while a label with neither sign, an empty one included, falls to USD.
std::string CurrencyOf(const std::string& label) {
    if (label.find("\xE2\x82\xAC") != std::string::npos) return "EUR";  // €
    if (label.find("\xE2\x82\xBD") != std::string::npos) return "RUB";  // ₽
    return "USD";
}

// What the test store sells each registered item at: its configured price and localised title.
sdk::store::TestProduct TestProductOf(const IShopItem& item) {
    sdk::store::ProductMetadata metadata;
    metadata.localizedPriceString = item.Price();
    metadata.localizedPrice = item.GetPriceNumber();
    metadata.isoCurrencyCode = CurrencyOf(metadata.localizedPriceString);
    metadata.localizedTitle = LocalizationManager::GetLocalization(ToString(item.ItemId()) + "_Title", ELocalizationGroup::IAP);
    return {item.StoreProductId(), metadata};
}

template <typename Item>
void InitializeShopItems(sdk::store::ConfigurationBuilder& builder, std::vector<sdk::store::TestProduct>& prices,
                         const std::vector<std::shared_ptr<Item>>& items) {
    for (const auto& item : items) {
        const std::string id = ToString(item->ItemId());
        const std::string productId = item->StoreProductId();
        // An item without a product id for this platform is neither registered nor given a test
        // price.
        if (id.empty() || productId.empty()) continue;
        GameLog::Log("InAppPurchasesManager -> InitializeShopItems -> AddProduct itemId = '{0}' productId = '{1}' "
                     "productType = '{2}'",
                     id, productId, sdk::store::ToString(item->ProductType()));
        // The item's id text becomes the product's id, which is why MakePurchase and
        // GetProductByItemId can find it again through ToString(itemId).
        builder.AddProduct(id, item->ProductType(), {{sdk::store::GooglePlay, productId}});
        prices.push_back(TestProductOf(*item));
    }
}

// The end of the paid period of a plan bought now: a plan still running is extended from its
// current end. None for a plan without a period.
std::optional<engine::DateTime> PeriodEnd(const IShopItem& item, const std::string& storeProductId) {
    // The period lives in SubscriptionItem alone, so an item of another class gets no end date,
    // whatever its product type says.
    const auto* plan = dynamic_cast<const SubscriptionItem*>(&item);
    if (!plan) return std::nullopt;
    engine::DateTime now = engine::Clock::UtcNow();
    // The starting point moves to the end of the same plan if that lies ahead: a weekly plan
    // bought with three days left ends ten days from now. An expired entry, or one without an end,
    // leaves it at the current time.
    for (const SubscriptionsManager::ActiveSubscription& active : SubscriptionsManager::ActiveSubscriptions())
        if (active.storeProductId == storeProductId && active.expires && *active.expires > now) now = *active.expires;
    switch (plan->SubscriptionPeriod()) {
        case IAP::ESubscriptionPeriod::Day: return now.AddDays(1);
        case IAP::ESubscriptionPeriod::Week: return now.AddDays(7);
        case IAP::ESubscriptionPeriod::Month: return now.AddMonths(1);
        case IAP::ESubscriptionPeriod::Year: return now.AddYears(1);
        default: return std::nullopt;
    }
}

// Bounds the saved text: an id pushed out by 64 newer ones is no longer recognised by WasGranted.
constexpr size_t kGrantedKept = 64;

// Reads the saved JSON array, oldest id first. Entries that are not strings are skipped; a text
// that cannot be parsed is logged and counts as an empty list, which the next RememberGranted
// replaces.
std::vector<std::string> GrantedTransactions() {
    std::vector<std::string> ids;
    const std::string text = PlayerPrefsManager::GetStoredString(InAppPurchasesManager::GrantedTransactionsKey, "");
    if (text.empty()) return ids;
    try {
        for (const auto& id : nlohmann::json::parse(text))
            if (id.is_string()) ids.push_back(id.get<std::string>());
    } catch (const std::exception& e) {
        GameLog::LogError("InAppPurchasesManager -> GrantedTransactions -> {0}", e.what());
    }
    return ids;
}

// Appends without looking for the id, because ProcessPurchase has already turned known ids away.
void RememberGranted(const std::string& transactionId) {
    std::vector<std::string> ids = GrantedTransactions();
    ids.push_back(transactionId);
    // Drops from the front: with 65 ids, end - 64 points at the second one, so just the oldest
    // goes.
    if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - kGrantedKept);
    PlayerPrefsManager::SetStoredString(InAppPurchasesManager::GrantedTransactionsKey, nlohmann::json(ids).dump(), true);
}

}  // namespace

// An empty id is never on record, as ProcessPurchase does not save one either. The saved text is
// read anew on each call, so there is no cached copy to keep in step.
bool InAppPurchasesManager::WasGranted(const std::string& transactionId) {
    if (transactionId.empty()) return false;
    const std::vector<std::string> ids = GrantedTransactions();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

// Built on first use, so callers do not depend on the order in which static objects of different
// source files are set up.
InAppPurchasesManager::Runtime& InAppPurchasesManager::State() {
    static Runtime state;
    return state;
}

// The store receives this object's address, so it has to outlive the callbacks. It has no fields
// of its own: the changing data is in State(), which ResetStatics can replace without touching the
// listener.
InAppPurchasesManager& InAppPurchasesManager::Listener() {
    static InAppPurchasesManager listener;
    return listener;
}

// Clears controller, flags and store reference together, so the next Initialize subscribes and
// starts from the beginning. The events are not touched and keep their handlers.
void InAppPurchasesManager::ResetStatics() {
    State() = Runtime{};
    sdk::store::StoreService::Set(nullptr);
}

// Remove before Add keeps a handler from being registered twice when this runs again. The flag is
// set only once the MonoBehaviourManager exists; until then each Initialize that gets this far
// tries the scene hook anew.
void InAppPurchasesManager::Subscribe() {
    Runtime& state = State();
    if (state.subscribed) return;
    RemoteConfigs::RemoteConfigController::onSetParameter.Remove(&OnSetRemoteParameterHandler);
    RemoteConfigs::RemoteConfigController::onSetParameter.Add(&OnSetRemoteParameterHandler);
    if (MonoBehaviourManager* relay = MonoBehaviourManager::Instance()) {
        relay->onSceneChanged.Remove(&OnSceneChanged);
        relay->onSceneChanged.Add(&OnSceneChanged);
        state.subscribed = true;
    }
}

void InAppPurchasesManager::Initialize() {
    EngineStatics::Register(&ResetStatics);
    Runtime& state = State();
    // A call made while the store has yet to answer ends here; OnInitialized and
    // OnInitializeFailed release the flag.
    if (state.initializing) return;
    state.initializing = true;
    Subscribe();

    ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    // The merge has to come before the product list is built, since product ids, types and test
    // prices are read from the merged items.
    if (catalogue) {
        catalogue->SetShopInfo(RemoteConfigs::RemoteConfigValues::shop_items());
        catalogue->SetSubscriptionsInfo(RemoteConfigs::RemoteConfigValues::subscription_items());
    }
    sdk::store::ConfigurationBuilder builder;
    std::vector<sdk::store::TestProduct> prices;
    if (catalogue) {
        InitializeShopItems(builder, prices, catalogue->ShopItems());
        InitializeShopItems(builder, prices, catalogue->SubscriptionItems());
    }
    builder.SetTestProducts(std::move(prices));

    state.store = sdk::store::StoreService::Get();
    // Only the local test store asks through the game's own dialog, and a confirmation that was
    // set earlier is kept.
    if (auto local = std::dynamic_pointer_cast<sdk::store::LocalTestStore>(state.store); local && !local->HasConfirmation())
        local->SetConfirmation(&PurchaseDialogs::ConfirmTestPurchase);
    // Releasing the flag lets OnSceneChanged try again; left set, it would block every later
    // start.
    if (!state.store) {
        state.initializing = false;
        return;
    }
    state.store->Initialize(builder, &Listener());
}

// The controller is stored and the items have their store prices before the event is raised, so
// its handlers can read prices and call MakePurchase straight away. The controller is only
// referenced here, not owned.
void InAppPurchasesManager::OnInitialized(sdk::store::IStoreController& controller) {
    GameLog::Log("InAppPurchasesManager -> OnInitialized");
    Runtime& state = State();
    state.initializing = false;
    state.controller = &controller;
    SetShopItemsInfo(controller);
    onInitialized.Invoke();
}

void InAppPurchasesManager::SetShopItemsInfo(sdk::store::IStoreController& controller) {
    ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    if (!catalogue) return;
    for (const sdk::store::Product& product : controller.Products()) {
        IShopItem* item = catalogue->GetStoreItemByIds(product.id, product.storeSpecificId);
        // One product the catalogue does not know is logged and skipped; the rest still receive
        // their data.
        if (!item) {
            GameLog::LogError("InAppPurchasesManager -> OnInitialized -> shopItem is NULL! id = '{0}', storeSpecificId = '{1}'",
                              product.id, product.storeSpecificId);
            continue;
        }
        std::string title = product.metadata.localizedTitle;
        // Google Play adds the app's name in brackets: "Pile of Coins (Some Game)" becomes "Pile
        // of Coins". A bracket at position 0 is left alone, as cutting there would empty the
        // title.
        if (IShopItem::StorePlatform() == engine::RuntimePlatform::Android) {
            const auto bracket = title.find('(');
            if (!title.empty() && bracket != std::string::npos && bracket > 0) title = Trim(title.substr(0, bracket));
        }
        item->SetStoreProductData(StoreProductData::Create(
            product.storeSpecificId, static_cast<float>(product.metadata.localizedPrice),
            product.metadata.localizedPriceString, product.metadata.isoCurrencyCode, title,
            product.metadata.localizedDescription, product.transactionId));
    }
}

void InAppPurchasesManager::OnInitializeFailed(sdk::store::InitializationFailureReason reason) {
    GameLog::LogError("InAppPurchasesManager -> OnInitializeFailed -> {0}", sdk::store::ToString(reason));
    // With the flag released and no controller stored, the next scene change starts the store
    // again.
    State().initializing = false;
    onInitializeFailed.Invoke(reason);
}

void InAppPurchasesManager::OnSceneChanged() {
    // During a running start Initialize returns at once, so quick scene changes do not start the
    // store twice.
    if (!IsInitialized()) Initialize();
    SubscriptionsManager::UpdateGameBoosters(true, true);
    // A day that began while the game ran brings the plans' daily rewards.
    if (ApplicationController::IsReady()) SubscriptionsManager::CheckDailyRewards();
}

// Updates the item data only. Products are registered in Initialize, so a product id that arrives
// after the start is not known to the store until that runs again.
void InAppPurchasesManager::OnSetRemoteParameterHandler(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
    ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    if (!catalogue) return;
    if (key == RemoteConfigs::ERemoteConfigKey::subscription_items) catalogue->SetSubscriptionsInfo(value);
    else if (key == RemoteConfigs::ERemoteConfigKey::shop_items) catalogue->SetShopInfo(value);
}

bool InAppPurchasesManager::MakePurchase(EInAppPurchaseItem itemId, UI::EScreenId screenId) {
    Runtime& state = State();
    // Stored ahead of the checks, so even a refused call replaces the window that the next
    // ProcessPurchase reports.
    state.screenId = screenId;
    const ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    const IShopItem* item = catalogue ? catalogue->GetStoreItemByItemId(itemId) : nullptr;
    if (!item) {
        GameLog::LogError("InAppPurchasesManager -> MakePurchase -> failed to search inApp with id: '{0}'", ToString(itemId));
        return false;
    }
    if (!IsInitialized()) {
        GameLog::LogWarning("InAppPurchasesManager -> PurchaseProduct -> Not initialized.");
        return false;
    }
    const sdk::store::Product* product = state.controller->WithID(ToString(item->ItemId()));
    if (product && product->availableToPurchase) {
        GameLog::Log("InAppPurchasesManager -> PurchaseProduct -> Purchasing product asynchronously: id = '{0}', "
                     "storeSpecificId = '{1}'",
                     product->id, product->storeSpecificId);
        // A copy, so the purchase does not depend on the controller's own entry staying as it is
        // while the store works.
        const sdk::store::Product chosen = *product;
        state.controller->InitiatePurchase(chosen);
        // Raised after the hand-over: if a store answers inside InitiatePurchase, handlers hear
        // the result before this event.
        onPurchaseStarted.Invoke();
        return true;
    }
    GameLog::LogWarning("InAppPurchasesManager -> PurchaseProduct -> Not purchasing product ItemId = '{0}', "
                        "StoreProductId = '{1}', either is not found or is not available for purchase",
                        ToString(item->ItemId()), item->StoreProductId());
    return false;
}

// The order of steps carries the guarantee: find the item, turn away a known transaction, activate
// a plan, let the handlers grant the goods, remember the id, commit, and only then answer
// Complete. A stop before that answer leaves the transaction open with the store, which can
// deliver it again.
PurchaseProcessingResult InAppPurchasesManager::ProcessPurchase(const sdk::store::Product& product) {
    GameLog::Log("InAppPurchasesManager -> ProcessPurchase: Product: id = '{0}', storeSpecificId = '{1}'", product.id,
                 product.storeSpecificId);
    const ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    IShopItem* item = catalogue ? catalogue->GetStoreItemByIds(product.id, product.storeSpecificId) : nullptr;
    if (!item) {
        // Kept open with the store, so the goods are handed over once the catalogue knows the item.
        GameLog::LogError("InAppPurchasesManager -> ProcessPurchase -> id = '{0}'", product.id);
        return PurchaseProcessingResult::Pending;
    }
    if (WasGranted(product.transactionId)) {
        GameLog::LogWarning("InAppPurchasesManager -> ProcessPurchase -> transaction '{0}' was granted already",
                            product.transactionId);
        return PurchaseProcessingResult::Complete;
    }
    if (item->ProductType() == sdk::store::ProductType::Subscription) {
        // The plan is added before the event, so handlers and the daily reward check already find
        // it active. The store's own id stands in when the item has none for this platform.
        const std::string storeProductId = item->StoreProductId().empty() ? product.storeSpecificId : item->StoreProductId();
        SubscriptionsManager::AddActiveSubscription(storeProductId, PeriodEnd(*item, storeProductId));
    }
    onPurchaseSucceed.Invoke(*item, State().screenId);
    // A plan bought today brings today's daily rewards.
    if (item->ProductType() == sdk::store::ProductType::Subscription && ApplicationController::IsReady())
        SubscriptionsManager::CheckDailyRewards();
    // Comes after the handlers: with the id saved first, a stop in between could mark goods as
    // granted that were never handed over.
    if (!product.transactionId.empty()) RememberGranted(product.transactionId);
    // The goods and their transaction reach the disk before the store closes the transaction.
    engine::PlayerPrefs::Commit();
    return PurchaseProcessingResult::Complete;
}

void InAppPurchasesManager::OnPurchaseFailed(const sdk::store::Product& product, sdk::store::PurchaseFailureReason reason) {
    GameLog::Log("InAppPurchasesManager -> OnPurchaseFailed -> storeSpecificId = '{0}', reason = {1}",
                 product.storeSpecificId, sdk::store::ToString(reason));
    // The controller is still null if a failure arrives before OnInitialized; the event below is
    // raised all the same.
    if (State().controller) State().controller->ConfirmPendingPurchase(product);
    const ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
    const IShopItem* item = catalogue ? catalogue->GetStoreItemByIds(product.id, product.storeSpecificId) : nullptr;
    // Unlike in onPurchaseSucceed the item can be null here, so handlers must check it.
    onPurchaseFailed.Invoke(item, reason);
}

const sdk::store::Product* InAppPurchasesManager::GetProductByItemId(EInAppPurchaseItem itemId) {
    return GetProductById(ToString(itemId));
}

// The product belongs to the controller; a caller that needs it for longer should copy it, as
// MakePurchase does.
const sdk::store::Product* InAppPurchasesManager::GetProductById(const std::string& id) {
    return State().controller ? State().controller->WithID(id) : nullptr;
}

const sdk::store::Product* InAppPurchasesManager::GetProductByStoreId(const std::string& storeSpecificId) {
    return State().controller ? State().controller->WithStoreSpecificID(storeSpecificId) : nullptr;
}

}  // namespace Vantor::Store
