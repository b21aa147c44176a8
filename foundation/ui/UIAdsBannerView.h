#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"

namespace Vantor::UI {

// Reserves room of the banner's height while the bottom banner is shown.
class UIAdsBannerView : public engine::Behaviour {
public:
    void Setup(bool addSize, engine::LayoutElement* layoutElement = nullptr) {
        _addSize = addSize;
        _layoutElement = layoutElement;
    }

    void OnBannerShow(bool show);
    void CalculateSize(bool show);
    bool BannerApplied() const { return _bannerShow; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // A resize changes the banner's height in canvas units: the room follows.
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::LayoutElement> _layoutElement;
    bool _addSize = false;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::Canvas> _canvas;
    bool _bannerShow = false;
    float _height = 0;  // the banner height the room was last given
};

}  // namespace Vantor::UI
