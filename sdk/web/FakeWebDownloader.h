#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/web/IWebDownloader.h"
#include "sdk/web/WebRequest.h"

namespace sdk::web {

// Scripted downloads for tests: requests wait until the test answers them.
class FakeWebDownloader : public IWebDownloader {
public:
    struct Call {
        std::string url;
        std::size_t maxBytes;
        double timeoutSeconds;
    };
    std::vector<Call> calls;

    std::shared_ptr<IWebRequest> Get(const std::string& url, std::size_t maxBytes, double timeoutSeconds) override;

    // Answers the oldest open request for the URL; false when there is none.
    bool Respond(const std::string& url, std::vector<std::uint8_t> body, long status = 200);
    bool Fail(const std::string& url, const std::string& error);
    int OpenRequests(const std::string& url) const;

private:
    std::shared_ptr<WebRequest> Oldest(const std::string& url) const;
    std::multimap<std::string, std::weak_ptr<WebRequest>> _open;
};

}  // namespace sdk::web
