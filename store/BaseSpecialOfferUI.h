/*
 * Runs an offer window through its life: Show stores the item, OnBeforeShow subscribes to the
 * store events and fills the texts, a click starts a purchase, and the result comes back as an
 * event. The class serves both as wrapper and as popup, told apart by IsResourcesWrapper: the
 * wrapper forwards Show and subscribes to the bus, the popup wires the button and the blocker. The
 * blocker is raised while a purchase runs and also decides whether a failure event concerns this
 * window. _openedAction is cleared after the hide, so tracking that needs it has to happen before.
 */
#pragma once
// A special offer: a popup that sells one catalogue item with its reward counts, its discount and
// the old price worked out from the discount. A purchase goes through the purchase manager with
// the window id SpecialOffer; the goods are granted by the reward routine. Offers count as
// purchase popups (Iap_Popup_Enable / Iap_Popup_Disable). The scene's light wrapper listens to the
// bus (EnableHandlers); the real popup is built on the first show.
#include <any>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/EGameAction.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "puzzle/EMessageType.h"
#include "services/AnalyticsController.h"
#include "store/CountInventoryItemsDictionary.h"
#include "store/InAppPurchasesManager.h"
#include "store/PurchaseBlocker.h"
#include "store/PurchaseDialogs.h"
#include "store/ShopButtonUI.h"
#include "store/ShopDataConfigs.h"

namespace Vantor::Store {

// T is the concrete offer derived from this class; ForceShow relies on its static Instance() and
// the wrapper calls Show on a T.
template <typename T>
class BaseSpecialOfferUI : public UI::IResourcesPopupScreen<T> {
    using Base = UI::IResourcesPopupScreen<T>;

public:
    // A static of a class template exists once per T, so each offer type has its own switch; the
    // same holds for _openedAction.
    static inline bool EnableLogs = true;

    // Design data.
    EInAppPurchaseItem _itemId = EInAppPurchaseItem::NONE;
    engine::Ref<ShopButtonUI> _buyButton;
    CountInventoryItemsDictionary _countItems;
    engine::Ref<engine::Text> _discountText;
    engine::Ref<engine::Text> _oldPriceText;
    // Handed to the blocker in Awake; a later change of this reference does not reach it.
    engine::Ref<engine::GameObject> _imgBlock;
    UI::EScreenId _screenId = UI::EScreenId::SpecialOffer;

    // The action that made the offer appear (analytics); none after each hide. Shared by the
    // scene's wrapper and its popup.
    static inline std::optional<EGameAction> _openedAction;

    // Shows the offer of that item (on a wrapper: on its popup).
    virtual void Show(EInAppPurchaseItem itemId) {
        // The wrapper keeps no item id of its own; without a loaded window the call does nothing.
        if (this->IsResourcesWrapper()) {
            if (T* window = this->LoadedWindow()) window->Show(itemId);
            return;
        }
        // Stored before the base call because OnBeforeShow passes the id to the button and looks
        // the item up by it.
        _itemId = itemId;
        Base::Show(true, false);
    }
    using Base::Show;
    // Shows the offer with the item id it already holds; without an instance nothing happens.
    static void ForceShow() {
        if (T* offer = T::Instance()) offer->Show(true, false);
    }

    void OnCloseClick() override {
        // Clicks that arrive while the popup is still opening or already closing are dropped.
        if (this->ScreenState() == UI::EScreenState::OPEN) Base::OnCloseClick();
    }

    // Empty hook for derived offers. It is registered as a pointer to a virtual member, so an
    // override receives the events without registering itself.
    virtual void OnGameEventHandler(EGameAction, const std::any&) {}
    virtual void EnableHandlers() {
        // Removing first keeps a single registration when this is called twice; otherwise one
        // action would be handled twice.
        GameEventsManager::onHappenedAction.Remove(this, &BaseSpecialOfferUI::OnGameEventHandler);
        GameEventsManager::onHappenedAction.Add(this, &BaseSpecialOfferUI::OnGameEventHandler);
    }
    virtual void DisableHandlers() { GameEventsManager::onHappenedAction.Remove(this, &BaseSpecialOfferUI::OnGameEventHandler); }

    // Runs on each show and again whenever the purchase manager reports its initialization, so a
    // popup already open picks up the store's prices. A missing catalogue or unknown id gives a
    // null item, which SetDescription and the button receive as it is.
    virtual void SetShopItemInformation() {
        const ShopDataConfigs* catalogue = ShopDataConfigs::Instance();
        const IShopItem* item = catalogue ? catalogue->GetStoreItemByItemId(_itemId) : nullptr;
        SetDescription(item);
        if (_buyButton) _buyButton->SetShopInfo(item);
    }

    // The reward counts, the discount and the old price; an item not in the catalogue shows none.
    virtual void SetDescription(const IShopItem* item) {
        if (item)
            for (const RewardItem& reward : item->GetRewards()) {
                // Rewards without a label in this offer's layout are skipped.
                const auto label = _countItems.find(reward.EntityType());
                if (label != _countItems.end() && label->second) label->second->SetText(std::to_string(reward.EntityCount()));
            }
        SetDiscount(item);
        SetOldPrice(item);
    }

    virtual void SetDiscount(const IShopItem* item) {
        if (!_discountText) return;
        // The text is the bare number, such as 50; at 0 the whole label object is hidden.
        const bool shown = item && item->Discount() > 0;
        if (shown) _discountText->SetText(std::to_string(item->Discount()));
        _discountText->GetGameObject()->SetActive(shown);
    }

    // number / (1 - discount / 100), with the price's prefix and postfix and two decimals.
    virtual void SetOldPrice(const IShopItem* item) {
        if (!_oldPriceText) return;
        bool shown = false;
        // A discount of 100 would divide by zero and a higher one would give a negative price, so
        // both hide the label. With "$4.99" and a discount of 50 the result is 4.99 / 0.5 = 9.98,
        // shown as "$9.98".
        if (item && item->Discount() > 0 && item->Discount() < 100) {
            std::string number, prefix, postfix;
            item->TryGetPriceString(number, prefix, postfix);
            const float old = item->GetPriceNumber() / (1.0f - static_cast<float>(item->Discount()) / 100.0f);
            // A price that could not be read comes back as 0 and leaves the label hidden.
            if (old > 0) {
                char digits[32];
                std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(old));
                _oldPriceText->SetText(prefix + digits + postfix);
                shown = true;
            }
        }
        _oldPriceText->GetGameObject()->SetActive(shown);
    }

    // Reports the sale only; an override adds what an offer does after its own item was bought.
    virtual void OnBuyItem() {
        Analytics::AnalyticsController::TrackSaleNoAdsPurchase(_openedAction, Analytics::GameEventProviders);
    }

    virtual void OnPurchaseSuccess(const IShopItem& item, UI::EScreenId) {
        if (EnableLogs) GameLog::Log("BaseSpecialOfferUI -> OnPurchaseSuccess: {0}", item.StoreProductId());
        DeactivateBlockImage();
        // Tracked before Hide, since OnAfterHide clears _openedAction. Success of another item is
        // not tracked here but still closes the popup.
        if (item.ItemId() == _itemId) OnBuyItem();
        this->Hide(true, false);
    }

    virtual void OnPurchaseFailed(const IShopItem* item, sdk::store::PurchaseFailureReason reason) {
        // The failure event reaches every subscriber; an inactive blocker means that no purchase
        // from this popup is waiting. The item may be null here.
        if (!_blocker.IsActive()) return;
        if (EnableLogs)
            GameLog::Log("BaseSpecialOfferUI -> OnPurchaseFailed: {0} - {1}", item ? ToString(item->ItemId()) : "null",
                         sdk::store::ToString(reason));
        DeactivateBlockImage();
        // A player who cancelled knows the reason, so no error is shown.
        if (reason != sdk::store::PurchaseFailureReason::UserCancelled) ShowErrorMessage(Words::EMessageType::PurchaseError);
    }

    virtual void OnBuyClick(EInAppPurchaseItem itemId) {
        if (this->ScreenState() != UI::EScreenState::OPEN) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_buy_gold);
        VibrationManager::Play(EVibrationMode::Light);
        // Raised before the purchase starts, because OnPurchaseFailed ignores events while the
        // blocker is inactive, and one could arrive during the call.
        ActivateBlockImage();
        // False means the purchase did not start, so the block is lifted here instead of waiting
        // for an event.
        if (!InAppPurchasesManager::MakePurchase(itemId, _screenId)) {
            DeactivateBlockImage();
            ShowErrorMessage(Words::EMessageType::PurchaseError);
        }
    }

    virtual void ActivateBlockImage() { _blocker.Activate(); }
    virtual void DeactivateBlockImage() { _blocker.Deactivate(); }
    virtual void ShowErrorMessage(Words::EMessageType type) { PurchaseDialogs::ShowMessage(type); }
    bool IsBlocked() const { return _blocker.IsActive(); }

protected:
    void Awake() override {
        Base::Awake();
        // The wrapper stops here: it listens for the actions that may trigger the offer, and the
        // button and block image are left to the popup.
        if (this->IsResourcesWrapper()) {
            EnableHandlers();
            return;
        }
        _blocker.SetBlockImage(_imgBlock.Get());
        if (_buyButton) _buyButton->onClick.Add(this, &BaseSpecialOfferUI::OnBuyClick);
        // Comes after SetBlockImage so that the blocker already has its image when it is reset.
        DeactivateBlockImage();
    }

    void OnBeforeShow() override {
        // The base publishes Popup_Enable.
        Base::OnBeforeShow();
        SubscribeStoreEvents();
        Analytics::AnalyticsController::TrackSaleNoAdsOpened(_openedAction, Analytics::EAnalyticsFlags::AppMetrica);
        // The button passes this id to OnBuyClick, so it must match the offer being shown.
        if (_buyButton) _buyButton->SetItemId(_itemId);
        InAppPurchasesManager::onInitialized.Remove(this, &BaseSpecialOfferUI::SetShopItemInformation);
        InAppPurchasesManager::onInitialized.Add(this, &BaseSpecialOfferUI::SetShopItemInformation);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::popup_appear);
        GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Enable);
        SetShopItemInformation();
    }

    void OnBeforeHide() override {
        Base::OnBeforeHide();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::popup_disappear);
    }

    void OnAfterHide() override {
        // Read before the base call, so the cleanup below depends on the state the popup was
        // hidden in, whatever the base does to the flag.
        const bool shown = this->_showEvent;
        // The base publishes Popup_Disable when the popup had been shown.
        Base::OnAfterHide();
        if (shown) {
            InAppPurchasesManager::onInitialized.Remove(this, &BaseSpecialOfferUI::SetShopItemInformation);
            if (GameEventsManager::HasInstance()) GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Disable);
            UnsubscribeStoreEvents();
            DeactivateBlockImage();
        }
        _openedAction.reset();
    }

    void OnDestroy() override {
        DeactivateBlockImage();
        Base::OnDestroy();
        // The events hold this object as receiver, so each registration must go before it is
        // destroyed, even if the popup was never hidden.
        DisableHandlers();
        UnsubscribeStoreEvents();
        InAppPurchasesManager::onInitialized.Remove(this, &BaseSpecialOfferUI::SetShopItemInformation);
    }

    virtual void SubscribeStoreEvents() {
        // Makes repeated shows harmless: a second registration would run the success and failure
        // handlers twice per purchase.
        UnsubscribeStoreEvents();
        InAppPurchasesManager::onPurchaseSucceed.Add(this, &BaseSpecialOfferUI::OnPurchaseSuccess);
        InAppPurchasesManager::onPurchaseFailed.Add(this, &BaseSpecialOfferUI::OnPurchaseFailed);
    }
    virtual void UnsubscribeStoreEvents() {
        InAppPurchasesManager::onPurchaseSucceed.Remove(this, &BaseSpecialOfferUI::OnPurchaseSuccess);
        InAppPurchasesManager::onPurchaseFailed.Remove(this, &BaseSpecialOfferUI::OnPurchaseFailed);
    }

private:
    PurchaseBlocker _blocker;
};

}  // namespace Vantor::Store
