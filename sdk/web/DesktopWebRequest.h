#pragma once

#include <atomic>
#include <memory>

#include "sdk/web/IWebDownloader.h"
#include "sdk/web/WebRequest.h"

namespace sdk::web {

// What a worker thread and its request share. The worker writes `response` and then sets
// `finished`; after that only the main thread touches `response`.
struct WebTransfer {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    WebResponse response;
};

// A download running on a worker thread. The answer is taken over on the main thread when the
// request is polled; dropping the request cancels the transfer.
class DesktopWebRequest : public IWebRequest {
public:
    explicit DesktopWebRequest(std::shared_ptr<WebTransfer> transfer);
    ~DesktopWebRequest() override;

    bool IsDone() const override;
    const WebResponse& Response() const override;
    void Abort() override;

private:
    void Collect() const;

    std::shared_ptr<WebTransfer> _transfer;
    mutable WebRequest _result;
};

}  // namespace sdk::web
