#pragma once

#include <string>

namespace sdk::share {

// What the game hands to the phone's share sheet: a title, a message and one file.
struct ShareRequest {
    std::string title;
    std::string text;
    std::string filePath;  // an existing file; empty for a text-only share
    std::string mimeType;  // "image/png"
};

enum class ShareStatus {
    Opened,        // the sheet opened; the platform does not say whether the player shared
    SavedLocally,  // no sheet on this platform: the file was kept in the data folder instead
    Failed,
};

struct ShareResult {
    ShareStatus status = ShareStatus::Failed;
    std::string savedPath;  // SavedLocally: where the file was kept
    std::string error;      // Failed: why
};

// The phone's share sheet.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual ShareResult Share(const ShareRequest& request) = 0;
};

}  // namespace sdk::share
