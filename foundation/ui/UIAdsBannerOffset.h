#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace Vantor::UI {

// Lifts a panel by the banner's height while the bottom banner is shown, and lowers it back.
class UIAdsBannerOffset : public engine::Behaviour {
public:
    virtual void CalculateSize(bool show);
    virtual void OnBannerShow(bool show);
    virtual void ForceShow() { OnBannerShow(true); }
    virtual void ForceHide() { OnBannerShow(false); }
    bool BannerApplied() const { return _bannerShow; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // A resize changes the banner's height in canvas units: the lift follows.
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    bool _bannerShow = false;
    float _lift = 0;  // the height the panel stands raised by
};

}  // namespace Vantor::UI
