#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Vantor::UI {

// One full-width page of a paginator. Subclasses call the base step first.
class ScrollPaginatorPage : public engine::Behaviour {
public:
    bool IsOpen = false;
    engine::Event<bool> onSetActive;
    engine::Event<bool> onSetVisible;
    engine::Event<bool> ontSetState;

    void Setup(engine::Canvas* canvas, engine::RectTransform* titleRectTransform);

    virtual void Initialize() {}
    virtual void SetActive(bool active);
    // Its own canvas on or off when it has one (the object stays active), else the object.
    virtual void SetVisible(bool visible);
    virtual void OnOpen();
    virtual void OnClose();
    virtual void SetAnchored(engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool resetSize);

    bool IsActive() const;
    engine::RectTransform* RectTransform() const;
    engine::Vector2 AnchoredCenter() const;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _titleRectTransform;
};

}  // namespace Vantor::UI
