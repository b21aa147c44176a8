#pragma once
#include "engine/core/RectTransform.h"
#include "gameplay/wheel/BaseTutorialFingerController.h"
#include "gameplay/wheel/EFingerGesture.h"

namespace Vantor::Words {

// A finger on the canvas that taps or swipes in place, in a loop.
class UITutorialFingerController : public BaseTutorialFingerController {
public:
    bool CanShow() const override;
    // The gesture loop after `delay`; nothing without a finger image.
    virtual void Show(bool active, EFingerGesture gesture, float delay);
    using BaseTutorialFingerController::Show;
    void InitWithClick() { Show(true, EFingerGesture::Click, 0); }
    void InitWithSwipeUpToDown() { Show(true, EFingerGesture::SwipeUpToDown, 0); }
    void InitWithSwipeDownToUp() { Show(true, EFingerGesture::SwipeDownToUp, 0); }
    engine::RectTransform* FingerTransform() const;

    // Wiring, as the scene sets it.
    void SetEnabledState(EFingerGesture gesture) { _enabledState = gesture; }
    void SetSwipe(float length, float duration);

protected:
    void OnEnable() override;

private:
    EFingerGesture _enabledState = EFingerGesture::None;
    float _swipeLength = 1;
    float _swipeDuration = 0.5f;
};

}  // namespace Vantor::Words
