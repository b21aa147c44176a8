// The textures loader: shared and cancelled downloads, kept images, failures not remembered, unsafe
// answers and time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "UiWorld.h"
#include "engine/platform/Resources.h"
#include "foundation/TexturesLoader.h"
#include "sdk/web/FakeWebDownloader.h"

using namespace Vantor;

namespace {

// Sends the loader's requests to a fake downloader that records each call and answers only when a
// test says so, then steps frames for the answers to arrive. SetUp puts the fake into the shared
// loader before the first request. Callbacks append to results in the order they run, with null
// for a failure, so both the count and the values matter. The last test works without the fixture
// and its fake, and waits for a real connection to fail.
constexpr const char* Avatar = "https://example.org/avatar.png";

// Reads a real image, so that decoding can succeed. If the resource is missing the result is
// empty, and the tests that expect an image fail.
std::vector<std::uint8_t> PngBytes() {
    auto bytes = engine::Resources::LoadBytes("Images/dot.png");
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

class TexturesLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader = TexturesLoader::Instance();
        loader->SetDownloader(web);
    }

    // Each callback writes into this fixture's results and ignores the address, so it must not run
    // after the fixture is gone.
    TexturesLoader::LoadCallback Record() {
        return [this](const std::string&, std::shared_ptr<engine::Texture> texture) { results.push_back(texture); };
    }

    Testing::UiWorld world;
    // The loader is given this same object, so a test can read its calls and answer them while the
    // loader is using it.
    std::shared_ptr<sdk::web::FakeWebDownloader> web = std::make_shared<sdk::web::FakeWebDownloader>();
    TexturesLoader* loader = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> results;
};

}  // namespace

TEST_F(TexturesLoaderTest, TwoRequestsShareOneDownloadAndOneImage) {
    loader->LoadTexture(Avatar, Record());
    loader->LoadTexture(Avatar, Record());
    // The second request came before an answer and joined the download already running, so the
    // fake saw one call.
    ASSERT_EQ(web->calls.size(), 1u);
    EXPECT_EQ(web->calls[0].timeoutSeconds, TexturesLoader::TimeoutSeconds);
    EXPECT_EQ(web->calls[0].maxBytes, TexturesLoader::MaxImageBytes);
    ASSERT_TRUE(web->Respond(Avatar, PngBytes()));
    world.Step();
    ASSERT_EQ(results.size(), 2u);
    ASSERT_NE(results[0], nullptr);
    // Both callers get the same pointer: the image is decoded once and shared.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0]->Name(), Avatar);
    // Links counts the requesters holding the image, here two.
    EXPECT_EQ(loader->LoadedTextures().at(Avatar).Links, 2);

    loader->LoadTexture(Avatar, Record());  // loaded: at once
    // No frame is stepped before this check; the callback has run inside LoadTexture.
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(web->calls.size(), 1u);
}

TEST_F(TexturesLoaderTest, WhenEveryRequesterLetsGoTheDownloadIsCancelled) {
    loader->LoadTexture(Avatar, Record());
    loader->LoadTexture(Avatar, Record());
    // The first release leaves one of the two requesters waiting, so the download goes on. The
    // second leaves none and cancels it.
    loader->UnloadTexture(Avatar, true);
    EXPECT_TRUE(loader->IsLoading(Avatar));
    loader->UnloadTexture(Avatar, true);
    EXPECT_FALSE(loader->IsLoading(Avatar));
    EXPECT_EQ(web->OpenRequests(Avatar), 0);
    // A few frames give a callback that was wrongly kept the chance to show itself.
    world.Step(3);
    EXPECT_TRUE(results.empty());
}

TEST_F(TexturesLoaderTest, AnUnusedImageStaysUnlessDestroyed) {
    loader->LoadTexture(Avatar, Record());
    web->Respond(Avatar, PngBytes());
    world.Step();
    // The only requester lets go, but with false the image stays loaded without users.
    loader->UnloadTexture(Avatar, false);
    EXPECT_TRUE(loader->LoadedTextures().contains(Avatar));
    // The kept image serves this request, so no second answer is needed. Releasing it with true
    // then removes it.
    loader->LoadTexture(Avatar, Record());
    loader->UnloadTexture(Avatar, true);
    EXPECT_FALSE(loader->LoadedTextures().contains(Avatar));
}

TEST_F(TexturesLoaderTest, AFailedDownloadIsNotRememberedSoTheNextRequestTriesAgain) {
    loader->LoadTexture(Avatar, Record());
    web->Fail(Avatar, "HTTP 503");
    world.Step();
    ASSERT_EQ(results.size(), 1u);
    // A failure still calls back, with null, so a requester is not left waiting.
    EXPECT_EQ(results[0], nullptr);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "TexturesLoader -> LoadTextureCoroutine -> HTTP 503"));
    EXPECT_FALSE(loader->LoadedTextures().contains(Avatar));

    loader->LoadTexture(Avatar, Record());
    // A second call at the downloader shows that the failure was not stored as an answer.
    EXPECT_EQ(web->calls.size(), 2u);
}

TEST_F(TexturesLoaderTest, UnsafeOrUnusableAnswersGiveNoImage) {
    // Both addresses are refused by their scheme before the downloader is asked, and their
    // callbacks get null at once.
    loader->LoadTexture("http://example.org/a.png", Record());
    loader->LoadTexture("file:///etc/passwd", Record());
    EXPECT_TRUE(web->calls.empty());
    EXPECT_EQ(results, (std::vector<std::shared_ptr<engine::Texture>>{nullptr, nullptr}));

    loader->LoadTexture(Avatar, Record());
    // One byte above the limit is enough to be refused, and the log below names the size as the
    // reason, not the content.
    web->Respond(Avatar, std::vector<std::uint8_t>(TexturesLoader::MaxImageBytes + 1, 0));
    loader->LoadTexture("https://example.org/text", Record());
    // This answer arrives without an error and is small enough, but its two bytes cannot be
    // decoded as an image.
    web->Respond("https://example.org/text", {'h', 'i'});
    world.Step(2);
    EXPECT_EQ(results, (std::vector<std::shared_ptr<engine::Texture>>(4, nullptr)));
    EXPECT_TRUE(world.HasLog("image larger than the allowed size"));
    EXPECT_TRUE(world.HasLog("not an image"));
}

TEST_F(TexturesLoaderTest, ADownloadThatNeverAnswersTimesOut) {
    loader->LoadTexture(Avatar, Record());
    // Moves the world's clock past the limit in one jump, so the test does not wait in real time;
    // the frames after it let the loader notice.
    world.GetClock().Advance(TexturesLoader::TimeoutSeconds + 1);
    world.Step(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], nullptr);
    // The time-out also closes the request at the downloader, beyond answering the requester.
    EXPECT_EQ(web->OpenRequests(Avatar), 0);
}

TEST(DesktopTexturesTest, AFailedDesktopDownloadGivesNoImageAndIsNotRemembered) {
    Testing::UiWorld world;
    // Nothing listens on port 1 of the loopback address: the connection is refused at once.
    const std::string unreachable = "https://127.0.0.1:1/avatar.png";
    std::vector<std::shared_ptr<engine::Texture>> results;
    TexturesLoader::Instance()->LoadTexture(unreachable, [&](const std::string&, std::shared_ptr<engine::Texture> texture) {
        results.push_back(texture);
    });
    // The download runs on a worker thread; poll frames up to a bound.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (results.empty() && std::chrono::steady_clock::now() < until) {
        // Each pass steps a frame, since the thread's outcome reaches the callback through the
        // world's frames.
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // If the bound runs out first, results is still empty and this check fails instead of the test
    // hanging.
    EXPECT_EQ(results, (std::vector<std::shared_ptr<engine::Texture>>{nullptr}));
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "TexturesLoader -> LoadTextureCoroutine ->"));
    EXPECT_FALSE(TexturesLoader::Instance()->LoadedTextures().contains(unreachable));
}
