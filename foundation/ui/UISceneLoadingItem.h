/*
 * Declares a piece that the loading screen either snaps into place or adds to a timeline it owns.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

namespace Vantor::UI {

// One piece of the loading curtain, sliding between a hidden and a shown marker position.
class UISceneLoadingItem : public engine::Behaviour {
public:
    void Setup(engine::RectTransform* rectTransform, engine::RectTransform* hidePoint, engine::RectTransform* showPoint);

    // The forms without a sequence act at once. The others only add a tween that starts at delay
    // and lasts duration, so nothing moves until the sequence plays.
    virtual void Show();
    virtual void Show(engine::Sequence& sequence, float delay, float duration);
    virtual void Hide();
    virtual void Hide(engine::Sequence& sequence, float delay, float duration);

    engine::Vector2 _hidePosition() const;
    engine::Vector2 _showPosition() const;

private:
    void Place(engine::Vector2 position);
    void Move(engine::Sequence& sequence, float delay, float duration, engine::Vector2 position);

    // Setup fills these three, and the methods check each one before use.
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _hidePoint;
    engine::Ref<engine::RectTransform> _showPoint;
};

}  // namespace Vantor::UI
