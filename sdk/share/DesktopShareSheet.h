#pragma once

#include <filesystem>

#include "sdk/share/IShareSheet.h"

namespace sdk::share {

// The desktop has no share sheet: the file is copied into the "shared" folder of the player's data
// folder and the log says where. Nothing is ever reported as shared.
class DesktopShareSheet : public IShareSheet {
public:
    // Empty: the data folder of the running application, read at each share.
    explicit DesktopShareSheet(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    ShareResult Share(const ShareRequest& request) override;

    static constexpr const char* SharedFolderName = "shared";

private:
    std::filesystem::path _folder;
};

}  // namespace sdk::share
