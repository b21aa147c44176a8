/*
 * Declares a layout controller that holds one fit mode per axis; changing a mode marks the layout,
 * and the horizontal and vertical passes then both go through Fit.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own rect to the min or preferred size of its object's layout sources.
class ContentSizeFitter : public Behaviour, public LayoutController
{
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; ChangeTracker::MarkLayout(GetTransform()); }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; ChangeTracker::MarkLayout(GetTransform()); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }
    // A disabled fitter, or one on an inactive object, reports itself as not active.
    bool ControllerActive() const override { return IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    // Indexed by axis, 0 horizontal and 1 vertical, as Fit expects. A new fitter resizes nothing
    // until a mode is set.
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
