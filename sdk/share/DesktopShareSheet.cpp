/*
 * Stands in for a share sheet by copying the requested file into a local folder. The source is
 * checked first, then the folder is created and the file copied, with failures returned as error
 * text instead of thrown.
 */
#include "sdk/share/DesktopShareSheet.h"

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace sdk::share {

namespace fs = std::filesystem;

ShareResult DesktopShareSheet::Share(const ShareRequest& request) {
    // The status starts as Failed, so the early returns need to fill in only the error.
    ShareResult result;
    const fs::path source(request.filePath);
    std::error_code error;
    // The error_code overload gives false for a missing path or a directory without throwing.
    if (request.filePath.empty() || !fs::is_regular_file(source, error)) {
        result.error = "no file to share";
        engine::Debug::LogWarning("Share sheet (desktop) -> nothing kept: " + result.error);
        return result;
    }
    // Only the file's own name is kept, so the copy always lands inside the shared folder.
    const fs::path name = source.filename();
    const fs::path folder = (_folder.empty() ? engine::Application::PersistentDataPath() : _folder) / SharedFolderName;
    const fs::path target = folder / name;
    fs::create_directories(folder, error);
    // Copying only after the folder succeeded keeps the first error for the report. A file of the
    // same name from an earlier share is replaced.
    if (!error) fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error) {
        result.error = error.message();
        engine::Debug::LogWarning("Share sheet (desktop) -> could not keep the file: " + result.error);
        return result;
    }
    result.status = ShareStatus::SavedLocally;
    result.savedPath = target.string();
    engine::Debug::LogFormat("Share sheet (desktop, not shared) -> kept '{}' ({}) title = '{}' text = '{}'",
                             result.savedPath, request.mimeType, request.title, request.text);
    return result;
}

}  // namespace sdk::share
