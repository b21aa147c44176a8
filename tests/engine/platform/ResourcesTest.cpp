// Resources by path, asynchronous loads, the links OpenUrl accepts, and the command line.
#include "engine/core/Prefabs.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include "TestPaths.h"

using engine::Application;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Static because it is called while the world member is being initialised; the resources root
    // has to be known when the world is constructed.
    static engine::testing::WorldOptions Options()
    {
        engine::testing::WorldOptions o;
        o.resourcesRoot = std::string(PELLOW_TEST_DATA) + "/Resources";
        return o;
    }
    engine::testing::World world{Options()};
};

TEST_F(ResourcesTest, TextAndJsonByPathMissingOrBrokenGiveNone)
{
    auto json = Resources::LoadJson("Configs/Sample");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["coins"], 100);
    // Paths are relative to the resources root and leave out the file extension.
    EXPECT_EQ(Resources::LoadText("Configs/Notes"), "plain text\n");
    EXPECT_FALSE(Resources::LoadText("Configs/Missing"));
    EXPECT_FALSE(Resources::LoadJson("Configs/Broken"));
    // A file that exists but does not parse gives none, as a missing one does, and the error names
    // its path.
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Configs/Broken"));
    // The three paths climb out from the start, begin at the file system root, and climb out after
    // entering a valid folder. The last shows that checking how a path begins is not enough.
    for (const char* path : {"../platform/PlayerPrefsTest.cpp", "/etc/passwd", "Configs/../../PlayerPrefsTest"})
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    // Listing does not parse, so the broken file appears as well. Entries are full resource paths
    // in name order.
    EXPECT_EQ(Resources::List("Configs"),
              (std::vector<std::string>{"Configs/Broken", "Configs/Notes", "Configs/Sample"}));
}

TEST_F(ResourcesTest, AsyncLoadsFinishOnALaterFrame)
{
    auto found = Resources::LoadAsync("Configs/Sample");
    auto missing = Resources::LoadAsync("Configs/Missing");
    // Registered before the request, so the path resolves to a prefab and not to a file.
    engine::Prefabs::Register("Screens/Popup", [](engine::Transform* p) { return engine::GameObject::Create("Popup", p); });
    auto prefab = Resources::LoadAsync("Screens/Popup");
    auto picture = Resources::LoadAsync("Sprites/Dot");
    int completed = 0;
    found->Completed.Add([&](engine::ResourceRequest*) { ++completed; });
    EXPECT_FALSE(found->IsDone());
    // The missing resource counts as pending too: its failure is reported through the request on a
    // later frame, not at the call.
    EXPECT_EQ(Resources::PendingLoads(), 4);
    world.Step();
    EXPECT_TRUE(found->IsDone());
    // The handler is attached to a single request, so 1 means it ran exactly once.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ((*found->Json())["name"], "test");
    // A failed load still completes. Code that waits for IsDone does not hang, but has to check
    // Found before using the content.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Found());
    EXPECT_TRUE(prefab->IsPrefab());
    // A picture is found as a file; it has no text.
    EXPECT_TRUE(picture->Found());
    EXPECT_FALSE(picture->Text());
    EXPECT_EQ(Resources::PendingLoads(), 0);
}

TEST_F(ResourcesTest, OpenUrlTakesOnlyWebAndMailLinks)
{
    Application::OpenURL("mailto:support@example.com?subject=Hi");
    Application::OpenURL("https://example.com/a b");
    Application::OpenURL("file:///etc/passwd");
    // The scheme is allowed, but the line break makes the link unacceptable. The space in the link
    // before it does not, and is passed on unchanged.
    Application::OpenURL("https://example.com/\n--evil");
    EXPECT_EQ(world.OpenedUrls(),
              (std::vector<std::string>{"mailto:support@example.com?subject=Hi", "https://example.com/a b"}));
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "refused"));
}

TEST_F(ResourcesTest, ApplicationReadsItsCommandLine)
{
    // Covers the three forms: a value as the next argument, a value after an equals sign, and a
    // bare flag. The first entry is the program name and is counted in the 5 passed below.
    const char* argv[] = {"pellow", "--data-dir", "/tmp/pellow-test-dir", "--language=ru", "--headless"};
    Application::Init(5, argv);
    EXPECT_EQ(Application::Argument("data-dir"), "/tmp/pellow-test-dir");
    EXPECT_EQ(Application::GetSystemLanguage(), engine::SystemLanguage::Russian);
    EXPECT_TRUE(Application::HasArgument("headless"));
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/pellow-test-dir");
    // Leaves nothing behind in the shared temporary folder; remove_all does not fail if the path
    // does not exist.
    std::filesystem::remove_all("/tmp/pellow-test-dir");
    // The level is an index into the list of names; no argument above sets it, so this is the
    // default.
    EXPECT_EQ(Application::QualityNames()[static_cast<size_t>(Application::QualityLevel())], "Simple");
}

} // namespace
