#pragma once
#include "engine/ui/Button.h"
#include "foundation/EVibrationMode.h"

namespace Vantor::Words {

// The game's button: notes in the log which sound and vibration its handlers are to play.
class ButtonExt : public engine::Button {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

    EVibrationMode impactType = EVibrationMode::None;
    bool PlayClickSound = true;
    bool PlayCloseSound = false;
};

}  // namespace Vantor::Words
