#pragma once
#include <functional>

namespace Vantor {

// Shows the narrative dialogues of the character (tutorials, questions) on the narrative screen.
class NarrativeController {
public:
    // The first ghost-helper tutorial (text "Narrative_Tutorial_Tovin_First"); the callback may be none.
    static void ShowTutorialFirstTovin(std::function<void()> callback);
};

}  // namespace Vantor
