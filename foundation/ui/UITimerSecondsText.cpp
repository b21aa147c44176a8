/*
 * Writes the remaining time rounded to the nearest whole second: 59.4 gives "59" and 59.5 gives
 * "60".
 */
#include "foundation/ui/UITimerSecondsText.h"

#include <cmath>

namespace Vantor::UI {

std::string UITimerSecondsText::FormatSeconds(double totalSeconds) { return std::to_string(std::llround(totalSeconds)); }

void UITimerSecondsText::OnTimerStarted() {
    if (_timerText) _timerText->SetEnabled(true);
    _totalSeconds = 0;
}

void UITimerSecondsText::WriteTime() {
    if (_timerText) _timerText->SetText(FormatSeconds(_totalSeconds));
}

}  // namespace Vantor::UI
