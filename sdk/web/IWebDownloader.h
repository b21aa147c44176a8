#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sdk::web {

// What a finished download answered.
struct WebResponse {
    bool ok = false;
    long status = 0;  // HTTP status, 0 when there was none
    std::vector<std::uint8_t> body;
    std::string error;  // why it failed
};

// One download; polled on the main thread.
class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    virtual bool IsDone() const = 0;
    virtual const WebResponse& Response() const = 0;
    // Gives up; the request is then done with an error.
    virtual void Abort() = 0;
};

// Fetches a URL's body. Callers pass the largest body they accept and the longest wait.
class IWebDownloader {
public:
    virtual ~IWebDownloader() = default;
    virtual std::shared_ptr<IWebRequest> Get(const std::string& url, std::size_t maxBytes, double timeoutSeconds) = 0;
};

}  // namespace sdk::web
