/*
 * Runs the button's own state change first, then passes the same state and interactability to each
 * live target graphic.
 */
#include "foundation/ui/MultiButton.h"

namespace Vantor::UI {

void MultiButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    for (auto& target : m_TargetGraphics) {
        if (!target) continue;
        target->SetInteractable(Interactable());
        target->DoStateTransition(state, instant);
    }
}

}  // namespace Vantor::UI
