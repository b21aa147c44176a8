#pragma once

namespace Vantor::Screens {

// The menu scene with the application controller, and the empty scene a switch passes through.
class MenuScenePrefab {
public:
    static void BuildEmptyScene();
    static void BuildMenuScene();
};

}  // namespace Vantor::Screens
