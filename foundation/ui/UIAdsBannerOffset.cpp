/*
 * Shifts a panel up for the ad banner and back down. The banner event and OnEnable both feed
 * OnBannerShow, which drops repeats and lets CalculateSize move the panel; LateUpdate calls it
 * again when the height changes. `_lift` is the part of the panel's y that belongs to the banner.
 */
#include "foundation/ui/UIAdsBannerOffset.h"

#include "foundation/AdsLinks.h"
#include "foundation/GameLog.h"
#include "foundation/ui/BannerHeight.h"

#include <cmath>

namespace Vantor::UI {

void UIAdsBannerOffset::Awake() {
    _rectTransform = GetRectTransform();
    _canvasScaler = GetComponentInParent<engine::CanvasScaler>(true);
    AdsLinks::onBannerShow.Add(this, &UIAdsBannerOffset::OnBannerShow);
}

// Picks up the current state, as the banner may have appeared before Awake subscribed.
void UIAdsBannerOffset::OnEnable() { OnBannerShow(AdsLinks::isShowBanner); }

void UIAdsBannerOffset::OnDestroy() { AdsLinks::onBannerShow.Remove(this, &UIAdsBannerOffset::OnBannerShow); }

void UIAdsBannerOffset::LateUpdate() {
    // The tolerance keeps rounding noise from moving the panel every frame.
    if (_bannerShow && std::fabs(BannerHeight::InCanvasUnits(_canvasScaler.Get()) - _lift) > 0.01f) CalculateSize(true);
}

void UIAdsBannerOffset::OnBannerShow(bool show) {
    if (show == _bannerShow) return;
    _bannerShow = show;
    CalculateSize(show);
}

void UIAdsBannerOffset::CalculateSize(bool show) {
    GameLog::Log("CalculateSize: {0}/{1}", BannerHeight::InPixels(),
                 _canvasScaler ? _canvasScaler->ScaleFactor() : 1.0f);
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // Lowering takes back exactly the lift given, even when the banner's height changed meanwhile.
    const float lift = show ? BannerHeight::InCanvasUnits(_canvasScaler.Get()) : 0.0f;
    const engine::Vector2 position = rect->AnchoredPosition();
    // Swaps the old lift for the new: y 150 with a lift of 50 becomes 160 for a lift of 60, and
    // hiding then gives 100.
    rect->SetAnchoredPosition({position.x, position.y - _lift + lift});
    _lift = lift;
}

}  // namespace Vantor::UI
