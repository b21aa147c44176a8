#pragma once
#include "gameplay/wheel/BaseTutorialFingerController.h"

namespace Vantor::Words {

// A finger drawn as a sprite over the scene.
class TutorialFingerSpriteController : public BaseTutorialFingerController {
public:
    // Also needs its image.
    bool CanShow() const override;
};

}  // namespace Vantor::Words
