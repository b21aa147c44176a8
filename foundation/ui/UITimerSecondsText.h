#pragma once

#include "foundation/ui/UITimerText.h"

namespace Vantor::UI {

// The countdown as whole remaining seconds ("60" for 59.9 s), written straight into its text.
class UITimerSecondsText : public UITimerText {
public:
    static std::string FormatSeconds(double totalSeconds);

protected:
    void OnTimerStarted() override;
    void WriteTime() override;
};

}  // namespace Vantor::UI
