#pragma once
#include "engine/core/Transform.h"
#include "gameplay/wheel/TutorialFingerLettersController.h"
#include "gameplay/wheel/UITutorialFingerController.h"

namespace Vantor::Words {

// The tutorial fingers, drawn as a soft white touch mark with a ring: the word tracer over the
// wheel (stretched over its parent, put it above the wheel) and the in-place tap or swipe finger
// of the grid.
class TutorialFingerPrefab {
public:
    static TutorialFingerLettersController* BuildLettersFinger(engine::Transform* parent);
    static UITutorialFingerController* BuildUIFinger(engine::Transform* parent, EFingerGesture enabledState);
};

}  // namespace Vantor::Words
