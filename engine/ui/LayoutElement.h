/*
 * Stores fixed layout sizes on an object and hands them to the layout through the
 * LayoutElementSource interface. Each setter marks the transform's layout as changed, even when
 * the value is the same as before, so that the next pass reads it. The sizes are plain data, so
 * the inherited calculate hooks stay empty.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/ui/LayoutElementSource.h"

namespace engine {

// Overrides the sizes a layout group sees for this object (values below 0 are unset), or takes
// it out of its parent's layout.
class LayoutElement : public Behaviour, public LayoutElementSource
{
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; ChangeTracker::MarkLayout(GetTransform()); }
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; ChangeTracker::MarkLayout(GetTransform()); }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; ChangeTracker::MarkLayout(GetTransform()); }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; ChangeTracker::MarkLayout(GetTransform()); }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; ChangeTracker::MarkLayout(GetTransform()); }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; ChangeTracker::MarkLayout(GetTransform()); }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; ChangeTracker::MarkLayout(GetTransform()); }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int p) { priority_ = p; ChangeTracker::MarkLayout(GetTransform()); }
    bool LayoutActive() const override { return IsActiveAndEnabled(); }

private:
    bool ignoreLayout_ = false;
    // Starts without an opinion, so a new element changes no size until a setter is called. 0 is a
    // real size and not the same as unset.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the interface's default of 0, so these values win over such a source wherever they
    // are set.
    int priority_ = 1;
};

} // namespace engine
