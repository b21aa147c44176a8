/*
 * Holds a single answer: the first Finish, Fail or Abort settles the request, and later ones leave
 * the stored response unchanged.
 */
#include "sdk/web/WebRequest.h"

namespace sdk::web {

void WebRequest::Abort() {
    if (!_done) Fail("aborted");
}

void WebRequest::Finish(WebResponse response) {
    if (_done) return;
    _response = std::move(response);
    _done = true;
}

void WebRequest::Fail(std::string error) {
    WebResponse response;
    response.error = std::move(error);
    Finish(std::move(response));
}

}  // namespace sdk::web
