#pragma once

#include <memory>

#include "sdk/web/IWebDownloader.h"

namespace sdk::web {

// The platform's downloader: the desktop one unless a test or a platform sets another.
class WebService {
public:
    static std::shared_ptr<IWebDownloader> Get();
    static void Set(std::shared_ptr<IWebDownloader> downloader);
};

}  // namespace sdk::web
