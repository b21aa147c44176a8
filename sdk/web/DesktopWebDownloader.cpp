/*
 * Downloads https addresses with libcurl, using one worker thread for each accepted request. Get
 * checks the address, limits the timeouts and starts Work, which runs Download and leaves the
 * response in a WebTransfer shared with the returned request. The finished flag publishes that
 * response, while the cancelled flag travels the other way and is read in the curl callbacks. The
 * worker list has no lock of its own, so Get and Shutdown must not run at the same time.
 */
#include "sdk/web/DesktopWebDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <system_error>

#include "sdk/web/WebRequest.h"

namespace sdk::web {

namespace {

struct Settings {
    std::string url;
    std::size_t maxBytes;
    long timeoutMs;
    long connectTimeoutMs;
    std::string caFile;
};

struct Sink {
    WebTransfer* transfer;
    std::size_t maxBytes;
    bool overCap = false;
    std::vector<std::uint8_t> body;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t length = size * count;
    if (sink->transfer->cancelled) return 0;
    // The body never grows past maxBytes, so this subtraction cannot wrap around. With a cap of
    // 100 and 90 bytes held, a chunk of 10 fits and one of 11 ends the transfer.
    if (length > sink->maxBytes - sink->body.size()) {
        sink->overCap = true;
        return 0;  // anything but `length` ends the transfer with an error
    }
    sink->body.insert(sink->body.end(), data, data + length);
    return length;
}

// A nonzero result makes curl end the transfer. Curl calls this also while no data arrives, when
// WriteBody would not run.
int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebTransfer*>(user)->cancelled ? 1 : 0;
}

// At least 1, because curl takes a total timeout of 0 as no limit: 0.0004 seconds rounds to 0 and
// becomes 1.
long Milliseconds(double seconds) { return std::max(1L, std::lround(seconds * 1000.0)); }

void Configure(CURL* curl, const Settings& settings, Sink& sink, WebTransfer& transfer, char* errors) {
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, DesktopWebDownloader::MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Ends a transfer early when the server announces too large a body; WriteBody covers bodies of
    // unannounced size.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "pellow/" PELLOW_VERSION);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Turning "no progress" off switches the progress callback on; without this CheckCancelled
    // would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
}

WebResponse Download(const Settings& settings, WebTransfer& transfer) {
    WebResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not start a download";
        return response;
    }
    Sink sink{&transfer, settings.maxBytes, false, {}};
    char errors[CURL_ERROR_SIZE] = {};
    Configure(curl, settings, sink, transfer, errors);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // The order matters: a cancel or an exceeded cap also makes curl return an error code, so the
    // more exact cause is tested first. The range test catches statuses that FAILONERROR lets
    // through, such as 304.
    if (transfer.cancelled)
        response.error = "aborted";
    else if (sink.overCap || code == CURLE_FILESIZE_EXCEEDED)
        response.error = "body larger than " + std::to_string(settings.maxBytes) + " bytes";
    else if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && (response.status < 200 || response.status >= 300)))
        response.error = "HTTP " + std::to_string(response.status);
    else if (code != CURLE_OK)
        response.error = errors[0] ? errors : curl_easy_strerror(code);
    response.ok = response.error.empty();
    if (response.ok) response.body = std::move(sink.body);
    return response;
}

void Work(Settings settings, std::shared_ptr<WebTransfer> transfer) {
    transfer->response = Download(settings, *transfer);
    // The release store pairs with the acquire load in JoinFinished, so a thread that sees the
    // flag there also sees the whole response.
    transfer->finished.store(true, std::memory_order_release);
}

std::shared_ptr<IWebRequest> Failed(const std::string& error) {
    auto request = std::make_shared<WebRequest>();
    request->Fail(error);
    return request;
}

}  // namespace

DesktopWebDownloader::DesktopWebDownloader() : DesktopWebDownloader(Options{}) {}

DesktopWebDownloader::DesktopWebDownloader(Options options) : _options(std::move(options)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DesktopWebDownloader::~DesktopWebDownloader() { Shutdown(); }

// Gives an empty string for an address that may be fetched. The prefix test is case-sensitive, so
// a scheme in capitals is refused.
std::string DesktopWebDownloader::RefusalReason(const std::string& url) {
    if (url.rfind("https://", 0) != 0) return "only https addresses are fetched";
    if (url.size() <= 8 || url[8] == '/' || url[8] == '\\') return "the address has no host";
    CURLU* parsed = curl_url();
    if (!parsed) return "could not read the address";
    std::string reason;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        reason = "not a valid address";
    else if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) != CURLUE_OK || !part || !*part)
        reason = "the address has no host";
    curl_free(part);
    part = nullptr;
    if (reason.empty() && curl_url_get(parsed, CURLUPART_USER, &part, 0) == CURLUE_OK)
        reason = "addresses with credentials are not fetched";
    curl_free(part);
    curl_url_cleanup(parsed);
    return reason;
}

std::shared_ptr<IWebRequest> DesktopWebDownloader::Get(const std::string& url, std::size_t maxBytes,
                                                       double timeoutSeconds) {
    if (std::string reason = RefusalReason(url); !reason.empty()) return Failed(reason);
    JoinFinished();

    // A zero, negative, NaN or too large timeout becomes the maximum. The connect limit never
    // exceeds the total: 20 seconds with a total of 10 becomes 10.
    const double total = timeoutSeconds > 0 && timeoutSeconds < MaxTimeoutSeconds ? timeoutSeconds : MaxTimeoutSeconds;
    const double connect = _options.connectTimeoutSeconds > 0 ? std::min(_options.connectTimeoutSeconds, total) : total;
    Settings settings{url, maxBytes > 0 ? maxBytes : DefaultMaxBytes, Milliseconds(total), Milliseconds(connect),
                      _options.caFile};
    auto transfer = std::make_shared<WebTransfer>();
    try {
        _workers.push_back({std::thread(Work, std::move(settings), transfer), transfer});
    } catch (const std::system_error&) {
        return Failed("could not start a download");
    }
    return std::make_shared<DesktopWebRequest>(transfer);
}

void DesktopWebDownloader::JoinFinished() {
    // Only threads that have set finished are joined, so the wait is short; the others stay for a
    // later Get or Shutdown.
    std::erase_if(_workers, [](Worker& worker) {
        if (!worker.transfer->finished.load(std::memory_order_acquire)) return false;
        worker.thread.join();
        return true;
    });
}

void DesktopWebDownloader::Shutdown() {
    // All are cancelled before the first join, so that they wind down side by side. The joins are
    // needed because destroying a thread that is still joinable terminates the program.
    for (Worker& worker : _workers) worker.transfer->cancelled = true;
    for (Worker& worker : _workers) worker.thread.join();
    _workers.clear();
}

}  // namespace sdk::web
