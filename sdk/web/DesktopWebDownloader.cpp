#include "sdk/web/DesktopWebDownloader.h"

#include "sdk/web/WebRequest.h"

namespace sdk::web {

std::shared_ptr<IWebRequest> DesktopWebDownloader::Get(const std::string&, std::size_t, double) {
    auto request = std::make_shared<WebRequest>();
    request->Fail("no network client on this build");
    return request;
}

}  // namespace sdk::web
