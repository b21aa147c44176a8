#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Vantor::Words {

// A hand that shows the player a gesture in a loop: showing, hiding and the running loop.
class BaseTutorialFingerController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The finger's object is active and its loop still runs.
    virtual bool IsActive() const;
    // Completes the running loop and shows or hides the finger's object.
    virtual void Show(bool active);
    // Stops the loop; at once, or after a 0.4 s fade; then `callback`.
    virtual void Hide(bool immediately, Callback callback);
    virtual bool CanShow() const;
    // Finger image opacity 1 or 0, at once or as a fade over `duration`.
    virtual void ShowFinger();
    virtual void HideFinger();
    virtual engine::Tween ShowFinger(float duration);
    virtual engine::Tween HideFinger(float duration);

    engine::Transform* GetFingerTransform() const { return _fingerTransform.Get(); }
    float ZoomByClick() const { return _zoomByClick; }

    // Wiring, as the scene sets it.
    void SetFingerTransform(engine::Transform* finger) { _fingerTransform = finger; }
    void SetZoomByClick(float zoom) { _zoomByClick = zoom; }
    void SetFingerSprite(engine::Image* image) { _fingerSprite = image; }
    engine::Image* FingerSprite() const { return _fingerSprite.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

    // The press scaling of the image, when the finger presses.
    void AppendPress(engine::Sequence& sequence, float scale) const;

    engine::Ref<engine::Transform> _fingerTransform;
    float _zoomByClick = -1;
    engine::Sequence _sequence;
    // The finger image of the sprite and canvas fingers.
    engine::Ref<engine::Image> _fingerSprite;
};

}  // namespace Vantor::Words
