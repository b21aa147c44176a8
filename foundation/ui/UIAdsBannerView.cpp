/*
 * Gives an object room for the ad banner in one of two modes. With `_addSize` the banner's height
 * is added to the object's size and taken off on hide; otherwise the object is sized for the
 * banner itself and switched active or inactive. The banner event and OnEnable go through
 * OnBannerShow, whose flag lets only real changes pass, and LateUpdate reacts to a changed height.
 * `_height` remembers the height last used.
 */
#include "foundation/ui/UIAdsBannerView.h"

#include "engine/core/GameObject.h"
#include "foundation/AdsLinks.h"
#include "foundation/ui/BannerHeight.h"

#include <cmath>

namespace Vantor::UI {

void UIAdsBannerView::Awake() {
    _rectTransform = GetRectTransform();
    // An active object counts as shown, so OnEnable can switch it off when there is no banner. If
    // there is one, OnBannerShow sees no change and LateUpdate supplies the height, since
    // `_height` is still 0.
    if (!_addSize) _bannerShow = GetGameObject()->ActiveSelf();
    _canvas = GetComponentInParent<engine::Canvas>(true);
    _canvasScaler = GetComponentInParent<engine::CanvasScaler>(true);
    AdsLinks::onBannerShow.Add(this, &UIAdsBannerView::OnBannerShow);
}

void UIAdsBannerView::OnEnable() { OnBannerShow(AdsLinks::isShowBanner); }

void UIAdsBannerView::OnDestroy() { AdsLinks::onBannerShow.Remove(this, &UIAdsBannerView::OnBannerShow); }

void UIAdsBannerView::OnBannerShow(bool show) {
    if (show && !_bannerShow) {
        // Set before SetActive, which can run OnEnable and so re-enter this method; with the flag
        // up, a nested show does nothing.
        _bannerShow = true;
        CalculateSize(true);
        if (!_addSize) GetGameObject()->SetActive(true);
    } else if (!show && _bannerShow) {
        _bannerShow = false;
        // Without `_addSize` the size may stay as it is, because the next show overwrites it.
        if (_addSize)
            CalculateSize(false);
        else
            GetGameObject()->SetActive(false);
    }
}

void UIAdsBannerView::LateUpdate() {
    if (!_bannerShow) return;
    const float h = BannerHeight::InCanvasUnits(_canvasScaler.Get());
    if (std::fabs(h - _height) <= 0.01f) return;
    // Take back the room given for the old height, then give the new one.
    const float given = _height;
    if (engine::LayoutElement* layout = _layoutElement.Get()) {
        const float base = _addSize ? given : 0.0f;
        layout->SetMinHeight(layout->MinHeight() - base + h);
        layout->SetPreferredHeight(layout->PreferredHeight() - base + h);
    } else if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetSizeDelta({rect->SizeDelta().x, _addSize ? rect->SizeDelta().y - given + h : h});
    }
    _height = h;
}

// In add mode each show adds the height again, so shows and hides must come in pairs;
// OnBannerShow's flag ensures that for its own calls.
void UIAdsBannerView::CalculateSize(bool show) {
    // A hide takes back the height that the show gave.
    const float h = show ? BannerHeight::InCanvasUnits(_canvasScaler.Get()) : _height;
    if (show) _height = h;
    if (engine::LayoutElement* layout = _layoutElement.Get()) {
        // Factor 0 discards the old heights and 1 keeps them: with a minimum of 100 and a banner
        // of 50, a show gives 150 in add mode and 50 otherwise.
        const float base = show && !_addSize ? 0.0f : 1.0f;
        const float delta = show ? h : -h;
        layout->SetMinHeight(layout->MinHeight() * base + delta);
        layout->SetPreferredHeight(layout->PreferredHeight() * base + delta);
        return;
    }
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const float height = rect->SizeDelta().y;
    const float next = show ? (_addSize ? height + h : h) : height - h;
    rect->SetSizeDelta({rect->SizeDelta().x, next});
}

}  // namespace Vantor::UI
