#pragma once
// The ad-removal offer: it counts rewarded levels (saved) while the player still sees ads; the
// game counts it but never shows it on its own.
#include "store/BaseSpecialOfferUI.h"

namespace Vantor::Store {

class SpecialOfferDisableBannerUI : public BaseSpecialOfferUI<SpecialOfferDisableBannerUI> {
public:
    static SpecialOfferDisableBannerUI* Instance() { return PopupScreenSingleton<SpecialOfferDisableBannerUI>::Instance(); }

    // Ads still on, not shown this session, enough rewarded levels and no purchase popup open.
    static bool CanShow();
    static int LevelsCompletedNumberForShow();
    static void SetLevelsCompletedNumberForShow(int value);
    static int NeedLevelsCompletedNumberForShow();

    void OnGameEventHandler(EGameAction action, const std::any& data) override;
    void EnableHandlers() override;

protected:
    void OnBeforeShow() override;

private:
    static void ResetStatics() { _canShownInCurrentSession = true; }
    static inline bool _canShownInCurrentSession = true;
};

}  // namespace Vantor::Store
