#pragma once
// Which tutorial steps the player has done: one saved flag per step.
#include "engine/core/Event.h"
#include "foundation/ETutorialStep.h"

namespace Vantor {

class TutorialData {
public:
    static inline engine::Event<ETutorialStep> onTutorComplete;

    static bool IsDoneTutorialStep(ETutorialStep step);
    static void FinishTutorialStep(ETutorialStep step);
};

}  // namespace Vantor
