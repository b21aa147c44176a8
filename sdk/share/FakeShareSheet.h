#pragma once

#include <vector>

#include "sdk/share/IShareSheet.h"

namespace sdk::share {

// Scripted share sheet for tests: records every request and answers `result`.
class FakeShareSheet : public IShareSheet {
public:
    ShareResult result{ShareStatus::Opened, {}, {}};
    std::vector<ShareRequest> requests;

    ShareResult Share(const ShareRequest& request) override;
};

}  // namespace sdk::share
