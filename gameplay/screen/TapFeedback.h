#pragma once
#include "foundation/ESound.h"

namespace Vantor::Words {

// The answer of a tapped button before its action: a sound and a light vibration.
class TapFeedback {
public:
    static void Play(ESound sound = ESound::button_click);
    // The sound alone, when the scene has a sound manager.
    static void PlaySound(ESound sound);
};

}  // namespace Vantor::Words
