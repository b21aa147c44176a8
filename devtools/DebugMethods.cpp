#include "devtools/DebugMethods.h"

#include <filesystem>

#include "devtools/DebugProperties.h"
#include "engine/platform/Application.h"
#include "foundation/GameLog.h"

namespace Vantor {

namespace {
// The saved-data store and its journal files stay: saved data is cleared on its own path.
bool IsSavedDataStore(const std::filesystem::path& path) { return path.filename().string().rfind("prefs.db", 0) == 0; }
}  // namespace

bool DebugMethods::ClearDataPath() {
    namespace fs = std::filesystem;
    const fs::path& folder = engine::Application::PersistentDataPath();
    bool cleared = true;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsSavedDataStore(it->path())) continue;
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
        if (removeError) {
            cleared = false;
            GameLog::LogWarning("DebugMethods -> ClearDataPath -> {0}", removeError.message());
        }
    }
    if (error) {
        cleared = false;
        GameLog::LogWarning("DebugMethods -> ClearDataPath -> {0}", error.message());
    }
    if (DebugProperties::IsEnableByDefault()) {
        DebugProperties::SetIsEnableByDefault(false);
        DebugProperties::SetIsEnableByDefault(true);
    }
    return cleared;
}

}  // namespace Vantor
