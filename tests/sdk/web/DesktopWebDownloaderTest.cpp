// The desktop downloader against a local https server: https only, exact bytes, redirects, size
// caps, HTTP errors, stalls, certificates and aborts.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpsServer.h"
#include "sdk/web/DesktopWebDownloader.h"
#include "TestPaths.h"

using namespace sdk::web;

namespace {

constexpr std::size_t Cap = 64 * 1024;
constexpr auto LongestWait = std::chrono::seconds(20);

std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(PELLOW_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Polls like the game does, up to a bound so a hung transfer fails the test instead of blocking it.
bool WaitDone(const IWebRequest& request) {
    const auto until = std::chrono::steady_clock::now() + LongestWait;
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class DesktopWebDownloaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new LocalHttpsServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->Ready()) << server->Problem(); }

    static DesktopWebDownloader::Options Trusting() {
        DesktopWebDownloader::Options options;
        options.caFile = server->CaFile();
        return options;
    }

    // Downloads `url` with the test's certificate trusted and waits for the answer.
    WebResponse Fetch(const std::string& url, std::size_t maxBytes = Cap, double timeout = 10) {
        auto request = web.Get(url, maxBytes, timeout);
        EXPECT_TRUE(WaitDone(*request)) << url;
        return request->Response();
    }

    static inline LocalHttpsServer* server = nullptr;
    DesktopWebDownloader web{Trusting()};
};

void ExpectFailure(const WebResponse& response, const std::string& what) {
    EXPECT_FALSE(response.ok) << what;
    EXPECT_TRUE(response.body.empty()) << what;
    EXPECT_FALSE(response.error.empty()) << what;
}

}  // namespace

TEST_F(DesktopWebDownloaderTest, AnythingButHttpsIsRefusedAtOnce) {
    const std::string port = std::to_string(server->Port());
    for (const std::string& url : {server->PlainUrl("/file/pixel.png"), std::string("ftp://127.0.0.1/a.png"),
                                  std::string("file:///etc/passwd"), std::string("HTTP://127.0.0.1/a.png"),
                                  std::string("//127.0.0.1/a.png"), std::string(""), std::string("https://"),
                                  std::string("https:///a.png"), "https://user:secret@127.0.0.1:" + port + "/file/pixel.png",
                                  std::string("https://127.0.0.1/a b.png")}) {
        auto request = web.Get(url, Cap, 10);
        ASSERT_TRUE(request->IsDone()) << url;  // no worker was started
        ExpectFailure(request->Response(), url);
        EXPECT_EQ(request->Response().status, 0) << url;
    }
}

TEST_F(DesktopWebDownloaderTest, AnImageArrivesWithItsExactBytes) {
    const auto expected = ReadFixture("pixel.png");
    ASSERT_FALSE(expected.empty());
    const WebResponse response = Fetch(server->Url("/file/pixel.png"));
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, expected);
    EXPECT_TRUE(response.error.empty());
}

TEST_F(DesktopWebDownloaderTest, RedirectsAreFollowedOnlyToHttpsAndOnlyAFewTimes) {
    const WebResponse secure = Fetch(server->Url("/redirect?to=" + server->Url("/file/pixel.png")));
    EXPECT_TRUE(secure.ok) << secure.error;
    EXPECT_EQ(secure.body, ReadFixture("pixel.png"));

    // The plain server would answer the same page.
    ExpectFailure(Fetch(server->Url("/redirect?to=" + server->PlainUrl("/file/pixel.png"))), "redirect to http");
    ExpectFailure(Fetch(server->Url("/loop")), "endless redirects");
}

TEST_F(DesktopWebDownloaderTest, ABodyOverTheCapFailsWithOrWithoutALength) {
    struct Case {
        std::string path;
        bool ok;
    };
    const std::string cap = std::to_string(Cap);
    const std::string over = std::to_string(Cap + 1);
    for (const Case& c : std::vector<Case>{{"/sized/" + cap, true},
                                           {"/sized/" + over, false},
                                           {"/stream/" + cap, true},
                                           {"/stream/" + over, false},
                                           {"/stream/0", false}}) {  // endless: must stop at the cap
        const WebResponse response = Fetch(server->Url(c.path));
        EXPECT_EQ(response.ok, c.ok) << c.path << ": " << response.error;
        if (c.ok) {
            EXPECT_EQ(response.body.size(), Cap) << c.path;
        } else {
            ExpectFailure(response, c.path);
            EXPECT_NE(response.error.find("larger than " + cap), std::string::npos) << c.path << ": " << response.error;
        }
    }
}

TEST_F(DesktopWebDownloaderTest, HttpErrorsAreFailuresWithTheirStatus) {
    for (long status : {404L, 500L, 304L}) {
        const WebResponse response = Fetch(server->Url("/status/" + std::to_string(status)));
        ExpectFailure(response, std::to_string(status));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.error, "HTTP " + std::to_string(status));
    }
}

TEST_F(DesktopWebDownloaderTest, AStalledServerTimesOut) {
    const WebResponse response = Fetch(server->Url("/stall"), Cap, 0.5);
    ExpectFailure(response, "stall");
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST_F(DesktopWebDownloaderTest, CertificatesAndHostNamesAreVerified) {
    DesktopWebDownloader systemTrust;
    auto untrusted = systemTrust.Get(server->Url("/file/pixel.png"), Cap, 10);
    ASSERT_TRUE(WaitDone(*untrusted));
    ExpectFailure(untrusted->Response(), "self-signed certificate not trusted by the system");

    // The certificate names 127.0.0.1 only.
    ExpectFailure(Fetch(server->Url("/file/pixel.png", "localhost")), "wrong host name");
}

TEST_F(DesktopWebDownloaderTest, AnAbortedOrDroppedRequestEndsAndShutdownDoesNotWaitForIt) {
    auto local = std::make_unique<DesktopWebDownloader>(Trusting());
    auto aborted = local->Get(server->Url("/stall"), Cap, DesktopWebDownloader::MaxTimeoutSeconds);
    auto dropped = local->Get(server->Url("/stall"), Cap, DesktopWebDownloader::MaxTimeoutSeconds);
    auto running = local->Get(server->Url("/stall"), Cap, DesktopWebDownloader::MaxTimeoutSeconds);
    aborted->Abort();
    ASSERT_TRUE(aborted->IsDone());
    ExpectFailure(aborted->Response(), "aborted");
    dropped.reset();
    // Let the last one reach the server, so shutdown stops a transfer in flight.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto started = std::chrono::steady_clock::now();
    local.reset();  // the workers are cancelled and joined, not waited out
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::duration<double>(DesktopWebDownloader::MaxTimeoutSeconds / 2));
    ASSERT_TRUE(running->IsDone());
    ExpectFailure(running->Response(), "cancelled by shutdown");
}
