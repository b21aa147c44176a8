#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/web/DesktopWebRequest.h"
#include "sdk/web/IWebDownloader.h"

namespace sdk::web {

// Downloads over https with libcurl, one worker thread per request; the answer is picked up on
// the main thread when the request is polled. Anything but an https address is refused without
// touching the network. Certificates and host names are always verified, redirects stay on
// https, no cookies or credentials are kept, and a body over the caller's cap stops the
// transfer.
class DesktopWebDownloader : public IWebDownloader {
public:
    static constexpr std::size_t DefaultMaxBytes = 4 * 1024 * 1024;
    static constexpr double MaxTimeoutSeconds = 30.0;
    static constexpr double DefaultConnectTimeoutSeconds = 10.0;
    static constexpr long MaxRedirects = 3;

    struct Options {
        // Trusted certificates (a PEM file) instead of the system's; tests point it at their own.
        std::string caFile;
        double connectTimeoutSeconds = DefaultConnectTimeoutSeconds;
    };

    DesktopWebDownloader();
    explicit DesktopWebDownloader(Options options);
    ~DesktopWebDownloader() override;
    DesktopWebDownloader(const DesktopWebDownloader&) = delete;
    DesktopWebDownloader& operator=(const DesktopWebDownloader&) = delete;

    // maxBytes 0 means DefaultMaxBytes; the timeout covers the whole transfer and is at most
    // MaxTimeoutSeconds.
    std::shared_ptr<IWebRequest> Get(const std::string& url, std::size_t maxBytes, double timeoutSeconds) override;

    // Cancels every running download and waits for its worker.
    void Shutdown();

    // Why the address is not fetched; empty when it is a usable https address.
    static std::string RefusalReason(const std::string& url);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<WebTransfer> transfer;
    };
    void JoinFinished();

    Options _options;
    std::vector<Worker> _workers;
};

}  // namespace sdk::web
