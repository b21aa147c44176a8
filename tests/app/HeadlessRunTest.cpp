#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path TempDir()
{
    auto dir = std::filesystem::temp_directory_path() / ("pellow-app-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

int RunPellow(const std::string& arguments)
{
    const std::string binary = std::string(PELLOW_BINARY_DIR) + "/app/pellow";
    return std::system((binary + " " + arguments + " > /dev/null 2>&1").c_str());
}

} // namespace

TEST(HeadlessRun, WritesAScreenshotOfTheWindowSize)
{
    const auto dir = TempDir();
    const auto shot = dir / "out.png";
    ASSERT_EQ(RunPellow("--headless --seconds 1 --screenshot " + shot.string() + " --data-dir " + (dir / "data").string()), 0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(engine::ImageFile::LoadPngRgb(shot.string(), w, h, rgb));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Something was drawn: not one flat colour.
    bool varied = false;
    for (std::size_t i = 3; i < rgb.size() && !varied; i += 3)
        varied = rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2];
    EXPECT_TRUE(varied);
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, HonoursTheSizeAndRejectsBadArguments)
{
    const auto dir = TempDir();
    const auto shot = dir / "small.png";
    ASSERT_EQ(RunPellow("--headless --seconds 0.1 --size 270x480 --screenshot " + shot.string() + " --data-dir " +
                        (dir / "data").string()),
              0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(engine::ImageFile::LoadPngRgb(shot.string(), w, h, rgb));
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    EXPECT_NE(RunPellow("--headless --seconds nope"), 0);
    EXPECT_NE(RunPellow("--headless --size 0x0"), 0);
    std::filesystem::remove_all(dir);
}
