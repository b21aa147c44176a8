#pragma once

namespace Vantor {

// Links the lower layers to the services above them, then registers the game's five scenes with
// their builders and the window templates they use.
// Call once per engine run before the first scene loads.
void RegisterGameScenes();

}  // namespace Vantor
