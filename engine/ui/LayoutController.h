#pragma once

namespace engine {

// Something that sets rects during the layout pass: first all widths, top-down, then all
// heights. Groups size their children; fitters size their own rect.
class LayoutController
{
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters run before groups on the same object.
    virtual bool IsSelfController() const { return false; }
    virtual bool ControllerActive() const = 0;
};

} // namespace engine
