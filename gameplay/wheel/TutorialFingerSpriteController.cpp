/*
 * Adds the finger's image to the conditions for showing, so callers that pass the check can use
 * _fingerSprite directly.
 */
#include "gameplay/wheel/TutorialFingerSpriteController.h"

namespace Vantor::Words {

bool TutorialFingerSpriteController::CanShow() const {
    return BaseTutorialFingerController::CanShow() && static_cast<bool>(_fingerSprite);
}

}  // namespace Vantor::Words
