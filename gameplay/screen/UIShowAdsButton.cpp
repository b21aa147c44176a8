/*
 * Offers coins for a rewarded video and grants them once the video is reported as shown. Start
 * reads the coin amount from remote config and subscribes to ad loading, which refreshes the
 * button's state. A tap checks readiness again and either plays the video or shows a toast saying
 * that ads are unavailable.
 */
#include "gameplay/screen/UIShowAdsButton.h"

#include "foundation/GameEventsManager.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

void UIShowAdsButton::SetupAds(engine::Text* coinsText, EAdsPlacement placement) {
    _coinsText = coinsText;
    _adsPlacement = placement;
}

void UIShowAdsButton::Start() {
    UIBaseGameHelpButton::Start();
    AdsManager::onAdLoaded.Add(this, &UIShowAdsButton::OnAdsLoadedHandler);
    // Read once and kept, so the label and the payout agree: a configured 25 shows "+25" and later
    // adds 25.
    _coinsForAds = RemoteConfigs::RemoteConfigValues::coins_for_game_ads();
    if (_coinsText) _coinsText->SetText("+" + std::to_string(_coinsForAds));
}

bool UIShowAdsButton::IsCanUse() { return GameplayLinks::isReadyRewardedAd(_adsPlacement); }

bool UIShowAdsButton::IsCanUse(const LevelItemPtr& level) {
    (void)level;
    // Readiness depends on the ad placement alone, so both overloads give the same answer for
    // every level, a null one included.
    return IsCanUse();
}

void UIShowAdsButton::OnDestroy() {
    AdsManager::onAdLoaded.Remove(this, &UIShowAdsButton::OnAdsLoadedHandler);
    UIBaseGameHelpButton::OnDestroy();
}

void UIShowAdsButton::OnAdsLoadedHandler(EAdsType type) {
    // Other ad types can't change what IsCanUse returns, so they are ignored.
    if (type == EAdsType::REWARDED_VIDEO) UpdateState();
}

void UIShowAdsButton::OnButtonClick() {
    if (IsCanUse())
        OnPlayAdsClick();
    else
        OnUnavailableClick();
}

void UIShowAdsButton::OnPlayAdsClick() {
    TapFeedback::Play(ESound::check_box_click);
    // Copied so that the callback captures a plain number and not the button, which may be gone
    // when the video ends.
    const int coins = _coinsForAds;
    GameplayLinks::showRewardedVideo(_adsPlacement, [coins](bool shown) {
        // A video that was not shown pays nothing and logs nothing.
        if (!shown) return;
        ApplicationController::PlayerDataManager().ChangeCoinsCount(coins, true, ERewardsReason::GAME_HINT_ADS);
        GameplayLinks::playEffect(EEffect::COINS_3, nullptr);
        TapFeedback::PlaySound(ESound::wheel_manycoins);
        GameEventsManager::LogActionHandler(EGameAction::AddCoinsByHintReward);
    });
}

void UIShowAdsButton::OnUnavailableClick() {
    if (UI::UIMessageMiniScreen* toast = UI::UIMessageMiniScreen::Instance())
        toast->Show(ELocalizationItem::Message_Ads_Unavailable, ELocalizationGroup::Default, true, false);
}

}  // namespace Vantor::Words
