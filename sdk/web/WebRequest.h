#pragma once

#include "sdk/web/IWebDownloader.h"

namespace sdk::web {

// A request whose answer is set by its downloader.
class WebRequest : public IWebRequest {
public:
    bool IsDone() const override { return _done; }
    const WebResponse& Response() const override { return _response; }
    void Abort() override;

    void Finish(WebResponse response);
    void Fail(std::string error);

private:
    bool _done = false;
    WebResponse _response;
};

}  // namespace sdk::web
