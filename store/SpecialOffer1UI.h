#pragma once
// The behaviour offer: shown at most once per session when the player's play matches one of five
// counting rules (shuffles, rewarded ads, interstitial ads); each rule fires at most once per run.
// An absence rule (3 or more days away) is armed at session start but nothing reads it.
#include <memory>
#include <vector>

#include "foundation/IActionHandler.h"
#include "store/BaseSpecialOfferUI.h"

namespace Vantor::Store {

class SpecialOffer1UI : public BaseSpecialOfferUI<SpecialOffer1UI> {
public:
    // The registered offer (a scene's wrapper or its popup), or none.
    static SpecialOffer1UI* Instance() { return PopupScreenSingleton<SpecialOffer1UI>::Instance(); }

    static bool CanShow();
    // Arms the absence rule at session start; true when it armed it.
    static bool CheckShow();
    static bool CanShownInCurrentSession() { return _canShownInCurrentSession; }
    static int NeedShownInNewLevel() { return _needShownInNewLevel; }

    void OnGameEventHandler(EGameAction action, const std::any& data) override;
    void EnableHandlers() override;
    virtual void CreateHandlers();

protected:
    void OnBeforeShow() override;

private:
    static void OnActionHandler(IActionHandler* handler);
    static void ResetStatics();

    static inline bool _canShownInCurrentSession = true;
    static inline int _needShownInNewLevel = -1;
    static inline std::vector<std::shared_ptr<IActionHandler>> _handlers;
};

}  // namespace Vantor::Store
