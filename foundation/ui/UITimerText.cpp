/*
 * Passes the countdown's visibility and text on to its label, doing nothing while no label is set.
 */
#include "foundation/ui/UITimerText.h"

namespace Vantor::UI {

void UITimerText::SetVisible(bool visible) {
    if (_timerText) _timerText->SetEnabled(visible);
}

void UITimerText::SetTimerText(const std::string& text) {
    if (_timerText) _timerText->SetText(text);
}

}  // namespace Vantor::UI
