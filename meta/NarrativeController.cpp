#include "meta/NarrativeController.h"

#include "engine/core/Debug.h"

namespace Vantor {

void NarrativeController::ShowTutorialFirstTovin(std::function<void()> callback) {
    // The narrative screen is not part of the game yet: the tutorial ends at once.
    engine::Debug::Log("NarrativeController -> ShowTutorialFirstTovin");
    if (callback) callback();
}

}  // namespace Vantor
