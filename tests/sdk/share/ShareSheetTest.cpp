// The desktop share sheet keeps shared files in the data folder, refuses anything else, and a fake
// can take its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "sdk/share/DesktopShareSheet.h"
#include "sdk/share/FakeShareSheet.h"
#include "sdk/share/ShareService.h"

namespace fs = std::filesystem;
using namespace sdk::share;

namespace {

// Reads the bytes unchanged. A missing file gives an empty string, so comparing with known text
// also proves that the file exists.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DesktopShareSheetTest : public ::testing::Test {
protected:
    // Puts the source in the temporary cache folder, apart from the data folder, so a file found
    // under "shared" can only be the sheet's own copy. A second call with the same name overwrites
    // the source.
    fs::path WriteSource(const std::string& name, const std::string& bytes) {
        const fs::path dir = engine::Application::TemporaryCachePath();
        fs::create_directories(dir);
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    engine::testing::World world;
};

}  // namespace

TEST_F(DesktopShareSheetTest, KeepsTheFileInTheDataFolderAndSaysSoWithoutClaimingAShare) {
    const fs::path source = WriteSource("helpscreen.png", "first");
    DesktopShareSheet sheet;
    ShareResult result = sheet.Share({"Title", "Message", source.string(), "image/png"});
    // The desktop sheet answers SavedLocally and not Opened, so a caller can tell a kept file from
    // a share sheet that was really shown.
    ASSERT_EQ(result.status, ShareStatus::SavedLocally);
    const fs::path kept = engine::Application::PersistentDataPath() / "shared" / "helpscreen.png";
    EXPECT_EQ(fs::path(result.savedPath), kept);
    EXPECT_EQ(ReadAll(kept), "first");
    EXPECT_TRUE(world.HasLog("Share sheet (desktop, not shared) -> kept"));

    // A second share of a newer picture replaces the kept one.
    WriteSource("helpscreen.png", "second");
    EXPECT_EQ(sheet.Share({"Title", "Message", source.string(), "image/png"}).status, ShareStatus::SavedLocally);
    EXPECT_EQ(ReadAll(kept), "second");
}

TEST_F(DesktopShareSheetTest, RefusesWhatIsNotAFileAndNeverLeavesTheSharedFolder) {
    DesktopShareSheet sheet;
    // Three paths that are no file: an empty one, a missing one and a folder. The folder may well
    // exist, so a mere existence check would let it through. Each refusal must explain itself and
    // leave the saved path empty.
    for (const std::string& path :
         {std::string(), std::string("/no/such/file.png"), engine::Application::TemporaryCachePath().string()}) {
        ShareResult result = sheet.Share({"T", "M", path, "image/png"});
        EXPECT_EQ(result.status, ShareStatus::Failed) << path;
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(result.savedPath.empty());
    }

    const fs::path nested = WriteSource("pic.png", "x");
    const fs::path folder = engine::Application::PersistentDataPath() / "elsewhere";
    // The folder given is a base that the test does not create: the sheet has to make it, and
    // still puts the file in "shared" below it.
    DesktopShareSheet custom(folder);
    ShareResult result = custom.Share({"T", "M", nested.string(), "image/png"});
    ASSERT_EQ(result.status, ShareStatus::SavedLocally);
    EXPECT_EQ(fs::path(result.savedPath).parent_path(), folder / "shared");
}

TEST(ShareServiceTest, AFakeTakesThePlaceOfTheDesktopSheetAndRecords) {
    auto fake = std::make_shared<FakeShareSheet>();
    // The service is shared by the whole process and keeps what is set until it is replaced. The
    // test holds its own pointer to the fake, to read the recorded requests afterwards.
    ShareService::Set(fake);
    EXPECT_EQ(ShareService::Get()->Share({"T", "M", "f.png", "image/png"}).status, ShareStatus::Opened);
    ASSERT_EQ(fake->requests.size(), 1u);
    EXPECT_EQ(fake->requests[0].mimeType, "image/png");
    // Setting null brings the desktop sheet back. Without it, later tests in the same run would
    // still share through the fake.
    ShareService::Set(nullptr);
    EXPECT_NE(dynamic_cast<DesktopShareSheet*>(ShareService::Get().get()), nullptr);
}
