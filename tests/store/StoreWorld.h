#pragma once
// The store's test world: the packed catalogue and texts in English, a fresh wallet with the
// reward routine listening, and a scripted store (or the local test store) behind the purchase
// manager. Everything the store keeps between calls starts afresh with each world.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "foundation/LocalizationManager.h"
#include "meta/RewardsController.h"
#include "sdk/store/FakeStore.h"
#include "sdk/store/LocalTestStore.h"
#include "sdk/store/StoreService.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"
#include "store/InAppPurchasesManager.h"
#include "store/ShopDataConfigs.h"

namespace Vantor::Testing {

class StoreWorld : public engine::testing::World {
public:
    StoreWorld() {
        Store::ShopDataConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        LocalizationManager::ResetForTests();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        ClearEvents();
        ApplicationController::PlayerDataManager();
        RewardsController::Initialize();
    }
    ~StoreWorld() {
        ClearEvents();
        Store::ShopDataConfigs::ResetInstance();
    }

    // A scripted store behind the manager, started and answered with its prices.
    std::shared_ptr<sdk::store::FakeStore> UseFakeStore(bool answer = true) {
        auto store = std::make_shared<sdk::store::FakeStore>();
        sdk::store::StoreService::Set(store);
        Store::InAppPurchasesManager::Initialize();
        if (answer) store->AnswerInitialized();
        return store;
    }

    // The local test store (receipts in `folder`, else this world's data folder), started.
    std::shared_ptr<sdk::store::LocalTestStore> UseLocalStore(std::filesystem::path folder = {}) {
        auto store = std::make_shared<sdk::store::LocalTestStore>(std::move(folder));
        sdk::store::StoreService::Set(store);
        Store::InAppPurchasesManager::Initialize();
        Advance(sdk::store::LocalTestStore::StartSeconds + 0.1);
        return store;
    }

    static Store::ShopDataConfigs& Catalogue() { return *Store::ShopDataConfigs::Instance(); }
    static Store::IShopItem& Item(Store::EInAppPurchaseItem id) { return *Catalogue().GetStoreItemByItemId(id); }
    static int Coins() { return ApplicationController::PlayerDataManager().CoinsCount(); }

private:
    static void ClearEvents() {
        Store::InAppPurchasesManager::onInitialized.Clear();
        Store::InAppPurchasesManager::onInitializeFailed.Clear();
        Store::InAppPurchasesManager::onPurchaseStarted.Clear();
        Store::InAppPurchasesManager::onPurchaseSucceed.Clear();
        Store::InAppPurchasesManager::onPurchaseFailed.Clear();
    }
};

}  // namespace Vantor::Testing
