#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Cuts the drawing of its children to its rect (its on-screen bounding box) and lets pointers
// reach them only inside it. Its own graphic is drawn only when asked.
class Mask : public Behaviour, public ICanvasRaycastFilter
{
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value)
    {
        showMaskGraphic_ = value;
        ChangeTracker::MarkVisible(GetTransform());
    }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
