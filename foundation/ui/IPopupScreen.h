#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "foundation/ui/IScreen.h"
#include "foundation/ui/ScreenTweener.h"

namespace Vantor::UI {

// Base of every popup: the state lives in its keyframe animator; a dimmed backdrop fades in and
// out, close buttons hide it, and the bottom banner can be hidden while it is open. It publishes
// Popup_Enable when it starts to show and Popup_Disable once after it has hidden.
class IPopupScreen : public IScreen {
public:
    static constexpr float FadeTime = 0.5f;

    EScreenState ScreenState() const override;
    void SetScreenState(EScreenState state) override;

    void Show(bool animated = true, bool force = false) override;
    void Hide(bool animated = true, bool force = false) override;

    virtual void OnCloseClick();

    const engine::DateTime& ShowTime() const { return _showTime; }

    // Wiring, as a window template sets it.
    void SetMainCanvas(engine::Canvas* canvas) { _mainCanvas = canvas; }
    void SetMainCanvasGroup(engine::CanvasGroup* group) { _mainCanvasGroup = group; }
    void SetScreenTweener(ScreenTweener* tweener) { _screenTweener = tweener; }
    void SetFadeImage(engine::Graphic* image, float fadeValue = 0.8f) {
        _fadeImage = image;
        _fadeValue = fadeValue;
    }
    void AddCloseButton(engine::Button* button) { _closeButtons.emplace_back(button); }
    void SetDisableAdsBanner(bool value) { _disableAdsBanner = value; }

    // Popups that currently keep the bottom banner hidden.
    static int BannerHidingPopups() { return _bannerHidingPopups; }

protected:
    void Awake() override;
    void Start() override;  // first-run step
    void OnDisable() override;
    void OnDestroy() override;

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    using IScreen::SetScreenState;
    void SetScreenState(bool active) override;

    virtual void ActivateFade();
    virtual void DeactivateFade();
    virtual void CheckAdsBanner(bool forShowScreen);

    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    engine::Ref<ScreenTweener> _screenTweener;
    engine::Ref<engine::Graphic> _fadeImage;
    float _fadeValue = 0.8f;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    bool _disableAdsBanner = false;
    engine::DateTime _showTime;

private:
    void OnTweenerStateChange(EScreenState state);
    void ReleaseBanner();

    engine::Tween _fadeTween;
    bool _holdsBanner = false;  // this popup is one of those keeping the banner hidden
    static inline int _bannerHidingPopups = 0;
};

}  // namespace Vantor::UI
