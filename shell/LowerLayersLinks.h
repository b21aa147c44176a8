#pragma once

namespace Vantor {

// Points the links of foundation and puzzle at the shell and the services above them. The game's
// start does it (RegisterGameScenes); a test world that needs them linked does it as the start would.
void LinkLowerLayers();

}  // namespace Vantor
