#pragma once
// The starter kit (special_offer_starter_kit): a time-limited offer for players short of coins.
// It is active from its last activation for the remote number of hours; a new activation is
// allowed a remote number of hours after the last one while the coins are below a remote minimum.
// Once bought it never appears again. All times are local.
#include "engine/core/DateTime.h"
#include "foundation/ui/BaseUITimerText.h"
#include "store/BaseSpecialOfferUI.h"

namespace Vantor::Store {

class UISpecialOfferStarterKit : public BaseSpecialOfferUI<UISpecialOfferStarterKit> {
public:
    engine::Ref<UI::BaseUITimerText> _timerText;

    // The registered offer, else the real popup built as its own canvas root.
    static UISpecialOfferStarterKit* Instance();

    // The last activation; on a fresh install the interval ago (stored at the first read).
    static engine::DateTime LastTime();
    static void SetLastTime(engine::DateTime value);
    static bool IsBought();
    static void SetIsBought(bool value);
    static engine::DateTime AlarmTime();
    static bool IsActive();
    static bool CanShow();
    // Starts an activation once the first-start coins were given and none is running.
    static void Activate();
    // Listens for completed purchases for the whole process: the kit counts as bought however its
    // purchase completed (its popup, the shop, a delivery after a restart). Subscribed once.
    static void Listen();

    void OnGameEventHandler(EGameAction action, const std::any& data) override;
    void OnBuyItem() override;

protected:
    void OnBeforeShow() override;

private:
    static void OnAnyPurchaseSucceed(const IShopItem& item, UI::EScreenId screenId);
    static void ResetStatics() { _lastTime = engine::DateTime::MinValue(); }
    static inline engine::DateTime _lastTime = engine::DateTime::MinValue();
};

}  // namespace Vantor::Store
