#pragma once

#include "foundation/ui/IScrollConflictManager.h"
#include "foundation/ui/Scroller.h"

namespace Vantor::UI {

// The conflict manager of a list view's scroller.
class ScrollerConflictManager : public IScrollConflictManager<Scroller> {
public:
    void Setup(engine::ScrollRect* parentScrollRect) { _parentScrollRect = parentScrollRect; }

    using IScrollConflictManager<Scroller>::DetectDirection;
    // Vertical and bottom-to-top run vertically, horizontal and right-to-left horizontally.
    static ScrollDirection DetectDirection(const Scroller* scroller);

protected:
    void GetScrollRect() override;
    void SetOwnEnabled(bool enabled) override;
};

}  // namespace Vantor::UI
