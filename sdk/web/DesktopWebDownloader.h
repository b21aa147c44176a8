#pragma once

#include "sdk/web/IWebDownloader.h"

namespace sdk::web {

// This build has no network client: every download ends at once with an error.
class DesktopWebDownloader : public IWebDownloader {
public:
    std::shared_ptr<IWebRequest> Get(const std::string& url, std::size_t maxBytes, double timeoutSeconds) override;
};

}  // namespace sdk::web
