#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace Vantor::UI {

// Keeps a panel inside the screen's safe area on the flagged sides, also after a resize.
class ScreenSafePanelCorrectorTemp : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> targetRectTransform;
    bool leftSide = true;
    bool rightSide = true;
    bool upSide = true;
    bool bottomSide = true;

    void UpdateSafeArea();
    static engine::Rect GetScreenSafeArea();

protected:
    void Awake() override { UpdateSafeArea(); }
    // A resize or a new safe area is followed in the same frame.
    void LateUpdate() override;

private:
    engine::Vector2 _appliedScreen;
    engine::Rect _appliedSafeArea;
};

}  // namespace Vantor::UI
