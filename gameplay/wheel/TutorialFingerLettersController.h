#pragma once
#include <vector>

#include "gameplay/ILetterObject.h"
#include "gameplay/wheel/TutorialFingerSpriteController.h"

namespace Vantor::Words {

// A sprite finger that traces a word over the wheel letters in a loop.
class TutorialFingerLettersController : public TutorialFingerSpriteController {
public:
    // Traces the letters after `delay`, for ever (one cycle with `autoDisable`); `hideFinger`
    // keeps the image undrawn. Without a finger or letters only `callback` runs, at once;
    // otherwise `callback` runs when the loop is completed from outside.
    virtual void Show(bool active, const std::vector<ILetterObject*>& letters, float delay, bool autoDisable,
                      bool hideFinger, Callback callback);
    using TutorialFingerSpriteController::Show;
};

}  // namespace Vantor::Words
