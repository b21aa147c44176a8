/*
 * Keeps the starter kit's state in player prefs and derives its schedule from one stored moment,
 * the last activation. That moment plus the offer's hours gives the end of the running offer, and
 * plus the interval gives the earliest next one. Activate does not check CanShow, so callers ask
 * that first. A purchase is recorded separately and does not end the active time.
 */
#include "store/UISpecialOfferStarterKit.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"
#include "store/InAppPurchasesManager.h"
#include "store/UISpecialOfferStarterKitPrefab.h"

namespace Vantor::Store {

namespace {
using Remote = RemoteConfigs::RemoteConfigValues;
}  // namespace

UISpecialOfferStarterKit* UISpecialOfferStarterKit::Instance() {
    if (auto* offer = PopupScreenSingleton<UISpecialOfferStarterKit>::Instance()) return offer;
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UISpecialOfferStarterKitPrefab::Build(nullptr);
    return built ? built->GetComponent<UISpecialOfferStarterKit>() : nullptr;
}

engine::DateTime UISpecialOfferStarterKit::LastTime() {
    // MinValue marks the cache as not loaded. The fallback is written back at once, so later
    // starts read a fixed moment instead of computing a new one.
    if (_lastTime == engine::DateTime::MinValue()) {
        const engine::DateTime fallback = engine::Clock::Now().AddHours(-Remote::special_offer_starter_kit_interval());
        SetLastTime(PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::special_offer_starter_kit_last_time, fallback));
    }
    return _lastTime;
}

void UISpecialOfferStarterKit::SetLastTime(engine::DateTime value) {
    // Registers the reset of the cached time with the engine's statics; the stored value stays.
    EngineStatics::Register(&ResetStatics);
    _lastTime = value;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::special_offer_starter_kit_last_time, value);
}

bool UISpecialOfferStarterKit::IsBought() {
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::special_offer_starter_kit_bought, false);
}

void UISpecialOfferStarterKit::SetIsBought(bool value) {
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_offer_starter_kit_bought, value);
}

engine::DateTime UISpecialOfferStarterKit::AlarmTime() {
    return LastTime().AddHours(Remote::special_offer_starter_kit_time());
}

// Looks at the time alone, so it can still be true after the kit was bought.
bool UISpecialOfferStarterKit::IsActive() { return AlarmTime() > engine::Clock::Now(); }

bool UISpecialOfferStarterKit::CanShow() {
    if (IsBought()) return false;
    // With an interval of 72 hours and an offer time of 24, say, an activation on Monday noon runs
    // until Tuesday noon and blocks the next until after Thursday noon.
    if (LastTime().AddHours(Remote::special_offer_starter_kit_interval()) >= engine::Clock::Now()) return false;
    if (!ApplicationController::HasPlayerDataManager()) return false;
    if (ApplicationController::PlayerDataManager().CoinsCount() >= Remote::special_offer_starter_kit_min_coins())
        return false;
    return !(GameStateController::HasInstance() && static_cast<bool>(GameStateController::Instance().InIapPopups));
}

void UISpecialOfferStarterKit::Activate() {
    // A running offer is left alone, so calling this again does not extend its countdown.
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::give_first_coins) && !IsActive()) SetLastTime(engine::Clock::Now());
}

void UISpecialOfferStarterKit::Listen() {
    // Removing first keeps a single subscription however often this is called.
    InAppPurchasesManager::onPurchaseSucceed.Remove(&OnAnyPurchaseSucceed);
    InAppPurchasesManager::onPurchaseSucceed.Add(&OnAnyPurchaseSucceed);
}

void UISpecialOfferStarterKit::OnAnyPurchaseSucceed(const IShopItem& item, UI::EScreenId) {
    if (item.ItemId() == EInAppPurchaseItem::special_offer_starter_kit) SetIsBought(true);
}

void UISpecialOfferStarterKit::OnGameEventHandler(EGameAction action, const std::any&) {
    // Drops the cached time so that the next read goes back to the prefs.
    if (action == EGameAction::ClearData) ResetStatics();
}

void UISpecialOfferStarterKit::OnBuyItem() {
    BaseSpecialOfferUI<UISpecialOfferStarterKit>::OnBuyItem();
    SetIsBought(true);
}

void UISpecialOfferStarterKit::OnBeforeShow() {
    if (_timerText) _timerText->StartTimer(AlarmTime(), false);
    BaseSpecialOfferUI<UISpecialOfferStarterKit>::OnBeforeShow();
}

}  // namespace Vantor::Store
