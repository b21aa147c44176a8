/*
 * Records each request and leaves it open until a test answers it by URL. The downloader holds
 * weak references, so a request dropped by its caller counts as closed even though its map entry
 * stays.
 */
#include "sdk/web/FakeWebDownloader.h"

namespace sdk::web {

std::shared_ptr<IWebRequest> FakeWebDownloader::Get(const std::string& url, std::size_t maxBytes,
                                                    double timeoutSeconds) {
    calls.push_back({url, maxBytes, timeoutSeconds});
    auto request = std::make_shared<WebRequest>();
    _open.emplace(url, request);
    return request;
}

std::shared_ptr<WebRequest> FakeWebDownloader::Oldest(const std::string& url) const {
    // Entries with equal keys keep their insertion order in a multimap, so the first live,
    // unfinished one is the oldest.
    auto [from, to] = _open.equal_range(url);
    for (auto it = from; it != to; ++it)
        if (auto request = it->second.lock(); request && !request->IsDone()) return request;
    return nullptr;
}

bool FakeWebDownloader::Respond(const std::string& url, std::vector<std::uint8_t> body, long status) {
    auto request = Oldest(url);
    if (!request) return false;
    WebResponse response;
    // Status 204 is ok; 404 is not and gives the error "HTTP 404", with the body still delivered.
    response.ok = status >= 200 && status < 300;
    response.status = status;
    response.body = std::move(body);
    if (!response.ok) response.error = "HTTP " + std::to_string(status);
    request->Finish(std::move(response));
    return true;
}

bool FakeWebDownloader::Fail(const std::string& url, const std::string& error) {
    auto request = Oldest(url);
    if (!request) return false;
    request->Fail(error);
    return true;
}

int FakeWebDownloader::OpenRequests(const std::string& url) const {
    int count = 0;
    auto [from, to] = _open.equal_range(url);
    for (auto it = from; it != to; ++it)
        if (auto request = it->second.lock(); request && !request->IsDone()) ++count;
    return count;
}

}  // namespace sdk::web
