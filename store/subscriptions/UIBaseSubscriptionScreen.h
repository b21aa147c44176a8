/*
 * Runs a popup that sells one of several subscription plans, from the game event that opens it to
 * the purchase result that closes it. A fired placement passes through the two Show overloads,
 * which turn its item ids into plans, fill the cards and pick the default; OnBeforeShow then
 * selects that plan and listens to the purchase manager. A tap on a card only changes the chosen
 * plan, while the buy button raises a block that comes down when the purchase ends or the popup
 * goes. A resources wrapper forwards the request to its loaded window.
 */
#pragma once
// The subscription popup: plan buttons side by side (name or free trial, price, price per week,
// the saving against the dearest plan per day or "Popular"), the chosen plan's boosters and daily
// rewards, and one buy button that buys the chosen plan through the purchase manager. It opens
// when a placement for its screen fires (Subscription_Screen_Invoke) while the player has no
// active subscription and no purchase popup is open.
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/GameStateController.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/EScreenId.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "puzzle/EMessageType.h"
#include "sdk/store/StoreTypes.h"
#include "services/RemoteConfigValues.h"
#include "store/InAppPurchasesManager.h"
#include "store/PurchaseBlocker.h"
#include "store/PurchaseDialogs.h"
#include "store/ShopDataConfigs.h"
#include "store/SubscriptionsManager.h"
#include "store/subscriptions/ESubscriptionScreen.h"
#include "store/subscriptions/SubscriptionScreenRules.h"
#include "store/subscriptions/SubscriptionPlaceItem.h"
#include "store/subscriptions/UISubscriptionBoosterItem.h"
#include "store/subscriptions/UISubscriptionButton.h"
#include "store/subscriptions/UISubscriptionRewardItem.h"

namespace Vantor::Screens::Subscriptions {

// T is the concrete popup class itself: the singleton and the wrapper's loaded window are typed by
// it, and Awake casts this to T*. A subclass sets _subscriptionScreen, since fired placements are
// matched against it.
template <typename T>
class UIBaseSubscriptionScreen : public UI::IResourcesPopupScreen<T> {
    using Base = UI::IResourcesPopupScreen<T>;

public:
    using Plan = UISubscriptionButton::Plan;

    // Gates the purchase result logs. As a static of a template it is a separate switch for each
    // T.
    static inline bool EnableLogs = true;

    // The widgets handed over by whoever builds the popup. A null button, text, card or slot is
    // skipped where it is used, so a layout may leave some out.
    struct Parts {
        engine::Button* privacyPolicyButton = nullptr;
        engine::Button* termsConditionsButton = nullptr;
        std::vector<UISubscriptionButton*> subscriptionButtons;  // the plan cards, in the plans' order
        engine::Button* buyButton = nullptr;
        engine::Text* buyText = nullptr;
        engine::Text* buyTrialText = nullptr;  // the buy button's caption when a trial is offered
        std::vector<UISubscriptionBoosterItem*> boosterItems;
        std::vector<UISubscriptionRewardItem*> rewardItems;
        engine::GameObject* blockPanel = nullptr;  // swallows taps while a purchase runs
    };
    // Has to run before Awake, which hooks up the clicks and passes the block panel to the blocker
    // from these fields; buttons stored later would stay unconnected.
    void Setup(const Parts& parts) {
        _privacyPolicyButton = parts.privacyPolicyButton;
        _termsConditionsButton = parts.termsConditionsButton;
        _subscriptionButtons.assign(parts.subscriptionButtons.begin(), parts.subscriptionButtons.end());
        _buyButton = parts.buyButton;
        _buyText = parts.buyText;
        _buyTrialText = parts.buyTrialText;
        _boosterItems.assign(parts.boosterItems.begin(), parts.boosterItems.end());
        _rewardItems.assign(parts.rewardItems.begin(), parts.rewardItems.end());
        _blockPanel = parts.blockPanel;
    }

    // Asks whether a subscription was bought, not whether one is active: HasSubscription decides
    // on opening, this one on offering a trial.
    bool CanTrial() const { return !SubscriptionsManager::BoughtSubscription(); }
    const Plan& DefaultItem() const { return _defaultItem; }
    const Plan& CurrentItem() const { return _currentItem; }
    const std::vector<Plan>& CurrentSubscriptions() const { return _currentSubscriptions; }
    // Also tells OnPurchaseFailed whether this popup is waiting for a purchase.
    bool IsBlocked() const { return _blocker.IsActive(); }
    engine::Button* PrivacyPolicyButton() const { return _privacyPolicyButton.Get(); }
    engine::Button* TermsConditionsButton() const { return _termsConditionsButton.Get(); }
    const std::vector<engine::Ref<UISubscriptionButton>>& SubscriptionButtons() const { return _subscriptionButtons; }
    engine::Button* BuyButton() const { return _buyButton.Get(); }
    engine::Text* BuyText() const { return _buyText.Get(); }
    engine::Text* BuyTrialText() const { return _buyTrialText.Get(); }
    const std::vector<engine::Ref<UISubscriptionBoosterItem>>& BoosterItems() const { return _boosterItems; }
    const std::vector<engine::Ref<UISubscriptionRewardItem>>& RewardItems() const { return _rewardItems; }
    engine::GameObject* BlockPanel() const { return _blockPanel.Get(); }

    using Base::Show;

    // Without items nothing opens. A placement with no default item passes NONE, and DefaultPlan
    // then makes the choice.
    virtual void Show(const SubscriptionPlaceItem& placement) {
        const auto items = placement.Items();
        if (!items || items->empty()) return;
        Show(*items, placement.DefaultItemId().value_or(Store::EInAppPurchaseItem::NONE));
    }

    virtual void Show(const std::vector<Store::EInAppPurchaseItem>& items, Store::EInAppPurchaseItem defaultItem) {
        if (items.empty()) return;
        // The wrapper keeps no plans of its own: the loaded window repeats this call on itself,
        // and if there is no window the request is dropped.
        if (this->IsResourcesWrapper()) {
            if (T* window = this->LoadedWindow()) window->Show(items, defaultItem);
            return;
        }
        // The plans must be known before the default is picked, because DefaultPlan searches them.
        // If no id yields a plan, the popup stays closed although its cards have been updated.
        SetSubscriptionItems(items);
        if (_currentSubscriptions.empty()) return;
        _defaultItem = SubscriptionScreenRules::DefaultPlan(_currentSubscriptions, defaultItem);
        Base::Show(true, false);
    }

    virtual void SetSubscriptionItems(const std::vector<Store::EInAppPurchaseItem>& items) {
        _currentSubscriptions = SubscriptionScreenRules::Plans(items);
        UpdateSubscriptionItems();
    }

    // Reads CanTrial and the plans' prices afresh on each call, so it can be repeated whenever the
    // store data changes.
    virtual void UpdateSubscriptionItems() { SetSubscriptionItems(_subscriptionButtons, _currentSubscriptions, CanTrial()); }

    virtual void SetSubscriptionItems(const std::vector<engine::Ref<UISubscriptionButton>>& buttons,
                                      const std::vector<Plan>& plans, bool canTrial) {
        // The dearest daily price is found first because each card's saving is measured against
        // it. With daily prices 0.5, 0.3 and 0.2 the maximum is 0.5, and the second card gets
        // Profit(0.3, 0.5).
        float maxPerDay = 0;
        for (const Plan& plan : plans) maxPerDay = std::max(maxPerDay, plan->GetPriceNumberByPeriod());
        // Cards and plans are paired by index. Two plans on three cards fill the first two and
        // hide the third; a fourth plan would get no card but still count in IsShown.
        for (size_t j = 0; j < buttons.size(); ++j) {
            UISubscriptionButton* button = buttons[j].Get();
            if (!button) continue;
            if (j < plans.size()) {
                button->SetShopInfo(plans[j], canTrial,
                                    SubscriptionScreenRules::Profit(plans[j]->GetPriceNumberByPeriod(), maxPerDay));
                button->GetGameObject()->SetActive(true);
            } else {
                button->GetGameObject()->SetActive(false);
            }
        }
    }

    // A card without a plan is ignored. The change is animated and not forced, so tapping the
    // chosen card again does nothing.
    virtual void OnShopButtonClick(UISubscriptionButton* button) {
        if (button && button->SubscriptionItem()) SetCurrentItem(button->SubscriptionItem(), CanTrial(), true, false);
    }

    virtual void SetCurrentItem(const Plan& plan, bool canTrial, bool animated, bool force) {
        // A null plan leaves the current choice alone. Force is needed on opening: _currentItem
        // survives a hide, so reopening with the same plan would otherwise skip the refresh.
        if (!plan || (plan == _currentItem && !force)) return;
        _currentItem = plan;
        // Every card is told its state, not just the two that change, so exactly the cards with
        // the plan's id end up chosen.
        for (auto& button : _subscriptionButtons)
            if (button) button->SetActive(button->ItemId() == plan->ItemId(), animated);
        SetShopItemInformation(plan, canTrial, animated);
    }

    virtual void OnBuySubscriptionButtonClick() {
        if (!_currentItem) return;
        SubscriptionScreenRules::PlaySound(ESound::button_buy_gold);
        VibrationManager::Play(EVibrationMode::Light);
        // The block goes up before the call because OnPurchaseFailed ignores failures while it is
        // down; a failure reported during MakePurchase is then handled too.
        ActivateBlockImage();
        // False means that the purchase did not start, so the block is lifted here instead of
        // waiting for a result. True leaves it up for the purchase events.
        if (!Store::InAppPurchasesManager::MakePurchase(_currentItem->ItemId(), _screenId)) {
            DeactivateBlockImage();
            ShowErrorMessage(Words::EMessageType::PurchaseError);
        }
    }

    // Refills the cards only. The chosen plan, its benefits and the buy caption stay as
    // SetCurrentItem left them.
    virtual void UpdateShopItemInformation() { UpdateSubscriptionItems(); }

    virtual void SetShopItemInformation(const Plan& plan, bool canTrial, bool) {
        SetShopItemBonuses(_boosterItems, plan->Boosters());
        SetShopItemBonuses(_rewardItems, plan->DailyRewards());
        // The trial caption needs both a player who may have a trial and a plan that has one. The
        // two captions are switched as opposites, so one replaces the other.
        const bool trial = canTrial && plan->HasTrial();
        if (_buyTrialText) _buyTrialText->GetGameObject()->SetActive(trial);
        if (_buyText) _buyText->GetGameObject()->SetActive(!trial);
    }

    // Each slot shows the count of the first entry of its kind, or hides.
    template <typename Slot, typename Entry>
    void SetShopItemBonuses(const std::vector<engine::Ref<Slot>>& slots, const std::vector<Entry>& entries) {
        // Walks the slots, not the entries: an entry with no slot of its kind is not shown, and a
        // later entry of the same kind is ignored. With entries of 5 and 9 for one kind, the slot
        // shows 5.
        for (auto& slot : slots) {
            if (!slot) continue;
            const Entry* found = nullptr;
            for (const Entry& entry : entries)
                if (entry.EntityType() == slot->ItemId()) {
                    found = &entry;
                    break;
                }
            // The count is set before the slot is switched on, so it doesn't appear with the
            // previous plan's number.
            if (found) slot->InitializeCount(found->EntityCount());
            slot->SetActive(found != nullptr);
        }
    }

    virtual void OnGameEventHandler(EGameAction action, const std::any& data) {
        if (action != EGameAction::Subscription_Screen_Invoke || SubscriptionsManager::HasSubscription()) return;
        // Keeps this popup from opening over another purchase popup. Without a state controller
        // there is nothing to ask, and the check is passed over.
        if (GameStateController::HasInstance() && static_cast<bool>(GameStateController::Instance().InIapPopups)) return;
        // The pointer form of any_cast gives null instead of throwing when the event carries
        // another type. The sender must therefore publish exactly a SubscriptionPlaceItem::Ptr.
        const auto* placement = std::any_cast<SubscriptionPlaceItem::Ptr>(&data);
        if (placement && *placement && (*placement)->ScreenId() == _subscriptionScreen) Show(**placement);
    }

    virtual void OnPrivacyPolicyButtonClick() {
        SubscriptionScreenRules::OpenLink(RemoteConfigs::RemoteConfigValues::app_privacy_policy());
    }
    virtual void OnTermsConditionsButtonClick() {
        SubscriptionScreenRules::OpenLink(RemoteConfigs::RemoteConfigValues::app_terms_conditions());
    }

    virtual void ActivateBlockImage() { _blocker.Activate(); }
    virtual void DeactivateBlockImage() { _blocker.Deactivate(); }

    // A completed purchase of a plan shown here closes the popup (other items, such as a pack
    // handed over at the store's start, leave it open).
    virtual void OnPurchaseSuccess(const Store::IShopItem& item, UI::EScreenId) {
        // Compares with all plans of this showing, not just the chosen one.
        if (!IsShown(item.ItemId())) return;
        if (EnableLogs) GameLog::Log("UIBaseSubscriptionScreen -> OnPurchaseSuccess: {0}", item.StoreProductId());
        DeactivateBlockImage();
        this->Hide(true, false);
    }

    // The item may be null. Failures that arrive while the block is down belong to no purchase
    // started here and are passed over.
    virtual void OnPurchaseFailed(const Store::IShopItem* item, sdk::store::PurchaseFailureReason reason) {
        if (!IsBlocked()) return;
        if (EnableLogs)
            GameLog::Log("UIBaseSubscriptionScreen -> OnPurchaseFailed: {0} - {1}",
                         item ? item->StoreProductId() : std::string("null"), sdk::store::ToString(reason));
        DeactivateBlockImage();
        // A player who cancelled knows it already, so only other reasons bring up a message.
        if (reason != sdk::store::PurchaseFailureReason::UserCancelled) ShowErrorMessage(Words::EMessageType::PurchaseError);
    }

    virtual void ShowErrorMessage(Words::EMessageType type) { Store::PurchaseDialogs::ShowMessage(type); }

    void OnCloseClick() override {
        // Close taps count only in the OPEN state, so they can't start a close while the popup is
        // in some other state.
        if (this->ScreenState() == UI::EScreenState::OPEN) Base::OnCloseClick();
    }

protected:
    // Passed to MakePurchase as the screen the purchase comes from.
    UI::EScreenId _screenId = UI::EScreenId::Subscription;
    ESubscriptionScreen _subscriptionScreen = ESubscriptionScreen::None;

    void Awake() override {
        Base::Awake();
        // Only the singleton instance listens for placements. This stands before the wrapper check
        // because a wrapper must hear them too and forward them; a window that is not the
        // singleton stays silent, so one event isn't handled twice.
        if (UI::PopupScreenSingleton<T>::Instance() == static_cast<T*>(this)) EnableHandlers();
        if (this->IsResourcesWrapper()) return;
        _blocker.SetBlockImage(_blockPanel.Get());
        for (auto& button : _subscriptionButtons)
            if (button) button->onClick.Add(this, &UIBaseSubscriptionScreen::OnShopButtonClick);
        if (_buyButton) _buyButton->onClick.Add(this, &UIBaseSubscriptionScreen::OnBuySubscriptionButtonClick);
        if (_privacyPolicyButton)
            _privacyPolicyButton->onClick.Add(this, &UIBaseSubscriptionScreen::OnPrivacyPolicyButtonClick);
        if (_termsConditionsButton)
            _termsConditionsButton->onClick.Add(this, &UIBaseSubscriptionScreen::OnTermsConditionsButtonClick);
        DeactivateBlockImage();
    }

    void OnBeforeShow() override {
        // The base publishes Popup_Enable.
        Base::OnBeforeShow();
        // Purchase events are followed from here until OnAfterHide or OnDestroy, so a popup that
        // isn't in use doesn't react to purchases made elsewhere.
        SubscribeStoreEvents();
        SubscriptionScreenRules::PlaySound(ESound::popup_appear);
        GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Enable);
        // Not animated, as the popup is only just appearing, and forced for a plan that was
        // already chosen last time.
        SetCurrentItem(_defaultItem, CanTrial(), false, true);
        UpdateShopItemInformation();
    }

    void OnBeforeHide() override {
        Base::OnBeforeHide();
        if (this->_showEvent) SubscriptionScreenRules::PlaySound(ESound::popup_disappear);
    }

    void OnAfterHide() override {
        // Read before the base call, so the decision below doesn't depend on what the base does to
        // _showEvent.
        const bool shown = this->_showEvent;
        // The base publishes Popup_Disable when the popup had been shown.
        Base::OnAfterHide();
        if (!shown) return;
        if (GameEventsManager::HasInstance()) GameEventsManager::LogActionHandler(EGameAction::Iap_Popup_Disable);
        UnsubscribeStoreEvents();
        DeactivateBlockImage();
    }

    // The popup can be destroyed without being hidden, so everything OnAfterHide would release is
    // released here too. Handlers left behind would call a dead object.
    void OnDestroy() override {
        DeactivateBlockImage();
        Base::OnDestroy();
        DisableHandlers();
        UnsubscribeStoreEvents();
    }

    virtual void EnableHandlers() {
        _listening = true;
        GameEventsManager::onHappenedGlobalAction.Add(this, &UIBaseSubscriptionScreen::OnGameEventHandler);
    }
    virtual void DisableHandlers() {
        // Makes a repeated call harmless and spares instances that never listened.
        if (!_listening) return;
        _listening = false;
        GameEventsManager::onHappenedGlobalAction.Remove(this, &UIBaseSubscriptionScreen::OnGameEventHandler);
    }

    virtual void SubscribeStoreEvents() {
        // Removing first keeps one set of handlers when a show follows another without a hide
        // between them; a doubled set would handle each result twice.
        UnsubscribeStoreEvents();
        Store::InAppPurchasesManager::onPurchaseSucceed.Add(this, &UIBaseSubscriptionScreen::OnPurchaseSuccess);
        Store::InAppPurchasesManager::onPurchaseFailed.Add(this, &UIBaseSubscriptionScreen::OnPurchaseFailed);
        Store::InAppPurchasesManager::onInitialized.Add(this, &UIBaseSubscriptionScreen::UpdateShopItemInformation);
    }
    virtual void UnsubscribeStoreEvents() {
        Store::InAppPurchasesManager::onPurchaseSucceed.Remove(this, &UIBaseSubscriptionScreen::OnPurchaseSuccess);
        Store::InAppPurchasesManager::onPurchaseFailed.Remove(this, &UIBaseSubscriptionScreen::OnPurchaseFailed);
        Store::InAppPurchasesManager::onInitialized.Remove(this, &UIBaseSubscriptionScreen::UpdateShopItemInformation);
    }

private:
    bool IsShown(Store::EInAppPurchaseItem id) const {
        for (const Plan& plan : _currentSubscriptions)
            if (plan->ItemId() == id) return true;
        return false;
    }

    engine::Ref<engine::Button> _privacyPolicyButton;
    engine::Ref<engine::Button> _termsConditionsButton;
    std::vector<engine::Ref<UISubscriptionButton>> _subscriptionButtons;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _buyText;
    engine::Ref<engine::Text> _buyTrialText;
    std::vector<engine::Ref<UISubscriptionBoosterItem>> _boosterItems;
    std::vector<engine::Ref<UISubscriptionRewardItem>> _rewardItems;
    engine::Ref<engine::GameObject> _blockPanel;
    // The plan that the next opening selects, set by Show.
    Plan _defaultItem;
    Plan _currentItem;
    // Decides both what the cards show and which completed purchases close the popup.
    std::vector<Plan> _currentSubscriptions;
    Store::PurchaseBlocker _blocker;
    bool _listening = false;
};

}  // namespace Vantor::Screens::Subscriptions
