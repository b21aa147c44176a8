#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Keeps its rect at an aspect ratio (width / height): from its width, from its height, or fitting
// inside / covering its parent.
class AspectRatioFitter : public Behaviour, public LayoutController
{
public:
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

    AspectMode GetAspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode) { mode_ = mode; ChangeTracker::MarkLayout(GetTransform()); }
    float AspectRatio() const { return ratio_; }
    void SetAspectRatio(float ratio) { ratio_ = ratio > 0.001f ? ratio : 0.001f; ChangeTracker::MarkLayout(GetTransform()); }

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override { Apply(); }
    bool IsSelfController() const override { return true; }
    bool ControllerActive() const override { return IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
};

} // namespace engine
