/*
 * Bridges a worker's transfer to the polling side: each poll moves a finished response into the
 * request's own result, after which the shared copy is no longer read.
 */
#include "sdk/web/DesktopWebRequest.h"

namespace sdk::web {

DesktopWebRequest::DesktopWebRequest(std::shared_ptr<WebTransfer> transfer) : _transfer(std::move(transfer)) {}

DesktopWebRequest::~DesktopWebRequest() { _transfer->cancelled = true; }

void DesktopWebRequest::Collect() const {
    if (!_result.IsDone() && _transfer->finished.load(std::memory_order_acquire))
        _result.Finish(std::move(_transfer->response));
}

bool DesktopWebRequest::IsDone() const {
    Collect();
    return _result.IsDone();
}

const WebResponse& DesktopWebRequest::Response() const {
    Collect();
    return _result.Response();
}

void DesktopWebRequest::Abort() {
    _transfer->cancelled = true;
    // Collected first, so a transfer that already finished keeps its real answer instead of
    // "aborted".
    Collect();
    _result.Abort();
}

}  // namespace sdk::web
