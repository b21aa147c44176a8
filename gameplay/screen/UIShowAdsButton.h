#pragma once
#include "engine/ui/Text.h"
#include "gameplay/screen/UIBaseGameHelpButton.h"
#include "services/EAdsPlacement.h"
#include "services/EAdsType.h"

namespace Vantor::Words {

// Plays a rewarded video for coins; shows its fallback panels while no video is ready.
class UIShowAdsButton : public UIBaseGameHelpButton {
public:
    void OnButtonClick() override;
    bool IsCanUse() override;
    bool IsCanUse(const LevelItemPtr& level) override;
    virtual void OnUnavailableClick();
    virtual void OnPlayAdsClick();
    // A loaded rewarded video re-evaluates the button.
    virtual void OnAdsLoadedHandler(EAdsType type);

    int CoinsForAds() const { return _coinsForAds; }
    void SetupAds(engine::Text* coinsText, EAdsPlacement placement);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _coinsText;
    EAdsPlacement _adsPlacement = EAdsPlacement::Rewarded_Game_Coins;
    int _coinsForAds = 0;
};

}  // namespace Vantor::Words
