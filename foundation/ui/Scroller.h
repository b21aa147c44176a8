#pragma once
// The snapping scroller of a recycled list view: which way it runs. A list that scrolls through
// an engine ScrollRect uses ScrollConflictManager instead.
#include "engine/core/Behaviour.h"

namespace Vantor::UI {

class Scroller : public engine::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1, BottomToTop = 2, RightToLeft = 3 };

    Direction ScrollDirection() const { return _direction; }
    void SetScrollDirection(Direction direction) { _direction = direction; }

private:
    Direction _direction = Direction::Vertical;
};

}  // namespace Vantor::UI
