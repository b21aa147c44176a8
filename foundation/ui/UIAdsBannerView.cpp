#include "foundation/ui/UIAdsBannerView.h"

#include "engine/core/GameObject.h"
#include "foundation/ui/BannerHeight.h"
#include "services/AdsManager.h"

namespace Vantor::UI {

void UIAdsBannerView::Awake() {
    _rectTransform = GetRectTransform();
    if (!_addSize) _bannerShow = GetGameObject()->ActiveSelf();
    _canvas = GetComponentInParent<engine::Canvas>(true);
    _canvasScaler = GetComponentInParent<engine::CanvasScaler>(true);
    AdsManager::onBannerShow.Add(this, &UIAdsBannerView::OnBannerShow);
}

void UIAdsBannerView::OnEnable() { OnBannerShow(AdsManager::IsShowBanner()); }

void UIAdsBannerView::OnDestroy() { AdsManager::onBannerShow.Remove(this, &UIAdsBannerView::OnBannerShow); }

void UIAdsBannerView::OnBannerShow(bool show) {
    if (show && !_bannerShow) {
        _bannerShow = true;
        CalculateSize(true);
        if (!_addSize) GetGameObject()->SetActive(true);
    } else if (!show && _bannerShow) {
        _bannerShow = false;
        if (_addSize)
            CalculateSize(false);
        else
            GetGameObject()->SetActive(false);
    }
}

void UIAdsBannerView::CalculateSize(bool show) {
    const float h = BannerHeight::InCanvasUnits(_canvasScaler.Get());
    if (engine::LayoutElement* layout = _layoutElement.Get()) {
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
