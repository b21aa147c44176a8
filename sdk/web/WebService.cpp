/*
 * Keeps one process-wide downloader, built on first use. After Set with null, the next Get builds
 * a fresh desktop one.
 */
#include "sdk/web/WebService.h"

#include "sdk/web/DesktopWebDownloader.h"

namespace sdk::web {

namespace {
std::shared_ptr<IWebDownloader>& Slot() {
    static std::shared_ptr<IWebDownloader> downloader;
    return downloader;
}
}  // namespace

std::shared_ptr<IWebDownloader> WebService::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopWebDownloader>();
    return Slot();
}

void WebService::Set(std::shared_ptr<IWebDownloader> downloader) { Slot() = std::move(downloader); }

}  // namespace sdk::web
