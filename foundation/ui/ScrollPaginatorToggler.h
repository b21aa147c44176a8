#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Vantor::UI {

// One page dot: a button and a highlight that slides towards the next or previous dot.
class ScrollPaginatorToggler : public engine::Behaviour {
public:
    using Callback = std::function<void(ScrollPaginatorToggler*)>;

    void Setup(engine::Button* button, engine::RectTransform* activeImageTransform, engine::Graphic* activeImage);

    // `distance`: the spacing between two dots.
    virtual void Initialize(float distance, Callback callback);
    virtual void SetStatus(bool status, bool resetPosition);
    virtual void SetPosition(bool right, float position);
    virtual engine::Vector2 GetAnchoredPosition(bool right, float position) const;
    virtual void OnButtonClick();

    bool Status() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _activeImageTransform;
    engine::Ref<engine::Graphic> _activeImage;
    Callback _callback;
    engine::Vector2 _minPosition;
};

}  // namespace Vantor::UI
