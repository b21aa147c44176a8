#pragma once
// Developer actions that other parts of the game run.
#include <string>

namespace Vantor {

class DebugMethods {
public:
    // Deletes everything in the application's data folder except the saved-data store, then writes
    // the developer-mode marker back when developer mode is on by default. Failures are logged as
    // warnings; whether everything went.
    static bool ClearDataPath();
};

}  // namespace Vantor
