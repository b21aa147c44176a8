#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseUITimerText.h"

namespace Vantor::UI {

// The countdown on a plain UI text.
class UITimerText : public BaseUITimerText {
public:
    void SetTextComponent(engine::Text* text) { _timerText = text; }

protected:
    void SetVisible(bool visible) override;
    void SetTimerText(const std::string& text) override;

    engine::Ref<engine::Text> _timerText;
};

}  // namespace Vantor::UI
