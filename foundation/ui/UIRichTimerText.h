#pragma once

#include "foundation/ui/UITimerText.h"

namespace Vantor::UI {

// The countdown on a rich-text label (the engine's text reads the rich-text tags).
class UIRichTimerText : public UITimerText {};

}  // namespace Vantor::UI
