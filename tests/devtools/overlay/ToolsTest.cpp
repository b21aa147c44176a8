// The developer helpers: menu screenshots, the loading scene's wait, table layouts and the test
// scene's timed buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DevToolsWorld.h"
#include "devtools/GUILayoutTools.h"
#include "devtools/LoadingUI.h"
#include "devtools/MenuScreenshoter.h"
#include "devtools/TestSceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

using namespace Vantor;
using Vantor::Testing::DevToolsWorld;
namespace fs = std::filesystem;

namespace {

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& path) {
    // The header is zeroed first, so a missing or shortened file yields zeros for whatever was not
    // read and the size comparison fails, rather than reading stray memory.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the high byte first. The eight signature bytes and the first chunk's
    // length and type come before the width at 16 and the height at 20. A height of 330 is stored
    // as 0, 0, 1, 74, which gives 1 << 8 | 74.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

}  // namespace

TEST(MenuScreenshoterTest, AShotIsAPngOfTheRequestedSizeNamedAfterTheTimeNextToTheDataFolder) {
    DevToolsWorld world;
    ASSERT_TRUE(world.UseOffscreenRenderer(1080, 1920));
    const fs::path data = engine::Application::PersistentDataPath() / "data";  // its parent is temporary too
    fs::create_directories(data);
    engine::Application::SetPersistentDataPath(data);
    // The time is part of the file name, down to the second. The later checks all look for the
    // same path, so the steps between them must not carry the clock into the next second.
    world.GetClock().SetLocalNow(engine::DateTime(2024, 3, 7, 15, 4, 5, 0, engine::DateTimeKind::Local));
    auto* go = engine::GameObject::Create("Shots");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* shooter = go->AddComponent<MenuScreenshoter>();
    shooter->camera = camera;
    EXPECT_EQ(shooter->resWidth, 2550);
    EXPECT_EQ(shooter->resHeight, 3300);
    shooter->resWidth = 255;  // a small picture keeps the test quick
    shooter->resHeight = 330;
    // The name is built from the sizes passed in, not from the fields, which already hold 255 and
    // 330 here. It keeps "/../" as plain text, while the lookup below uses the resolved parent
    // folder.
    EXPECT_EQ(MenuScreenshoter::ScreenShotName(2550, 3300), data.string() + "/../screen_2550x3300_2024-03-07_15-04-05.png");
    shooter->TakeHiResShot();
    world.Step();
    const fs::path shot = data.parent_path() / "screen_255x330_2024-03-07_15-04-05.png";
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_EQ(PngSize(shot), std::make_pair(255, 330));
    EXPECT_TRUE(world.HasLog("Took screenshot to: "));
    // With the file gone, a request that was still pending would write it again under the same
    // name in the next step, and the check below would see it.
    fs::remove(shot);
    world.Step();
    EXPECT_FALSE(fs::exists(shot));  // the request was cleared
    // The K key is the second way to ask for a shot. It is let go after one step so that it does
    // not stay held.
    engine::Input::FeedKey(engine::KeyCode::K, true);
    world.Step();
    engine::Input::FeedKey(engine::KeyCode::K, false);
    EXPECT_TRUE(fs::exists(shot));
    fs::remove(shot);
}

TEST(LoadingUITest, TheSceneComesInOnlyOnceTheTimeHasRunOutAndTheLoadWaitsAtNinetyPercent) {
    DevToolsWorld world;
    bool built = false;
    engine::SceneManager::Register("Target", 50, [&](engine::Scene) { built = true; });
    auto* go = engine::GameObject::CreateUI("Loading");
    // The object stays inactive until the scene name, time and image are set, so activating it
    // starts the component with all three in place.
    go->SetActive(false);
    auto* filler = go->AddComponent<engine::Image>();
    auto* loading = go->AddComponent<LoadingUI>();
    loading->sceneToLoad = "Target";
    loading->loadingTime = 1.0f;
    loading->imgLoadingFiller = filler;
    // The load replaces the scene while the test still holds `loading`. Without this the object
    // would go with the old scene and the last check would read a destroyed component.
    engine::Object::DontDestroyOnLoad(go);
    go->SetActive(true);
    // Half of the one second of loading time has passed, so the bar is about half full. The
    // tolerance leaves room for whole frames.
    world.Advance(0.5);
    EXPECT_FALSE(built);
    EXPECT_NEAR(filler->FillAmount(), 0.5f, 0.05f);
    ASSERT_TRUE(loading->Operation());
    // Progress stops at 0.9 while the scene is held back from activating, so the target's builder
    // has not run yet.
    EXPECT_FLOAT_EQ(loading->Operation()->Progress(), 0.9f);
    // 0.5 + 0.6 = 1.1 seconds is past the loading time. The two further steps give the released
    // load time to switch scenes.
    world.Advance(0.6);
    world.Step(2);
    EXPECT_TRUE(built);
    EXPECT_FLOAT_EQ(loading->MaxTime(), 1.0f);
}

TEST(GUILayoutToolsTest, TablesFillRowsInOrderAndCloseAShortLastRow) {
    EXPECT_EQ(GUILayoutTools::RowSizes(5, 2), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(GUILayoutTools::RowSizes(6, 3), (std::vector<int>{3, 3}));
    EXPECT_TRUE(GUILayoutTools::RowSizes(0, 3).empty());

    DevToolsWorld world;
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::UI);
    gui.BeginPass(900);
    std::vector<std::string> picked;
    const std::vector<std::string> items = {"a", "b", "c", "d", "e"};
    GUILayoutTools::DrawButtonsTable<std::string>(gui, items, 2, [&](const std::string& s) { picked.push_back(s); });
    // The controls are looked up only after the pass is closed. Five items in rows of two give a
    // b, then c d, then e alone.
    gui.EndPass();
    auto y = [&](const char* text) { return gui.Find(text)->GetRectTransform()->AnchoredPosition().y; };
    auto x = [&](const char* text) { return gui.Find(text)->GetRectTransform()->AnchoredPosition().x; };
    EXPECT_EQ(y("a"), y("b"));
    EXPECT_LT(x("a"), x("b"));
    EXPECT_EQ(y("c"), y("d"));
    // The y axis points up here, so an earlier row has the larger y.
    EXPECT_GT(y("a"), y("c"));
    EXPECT_GT(y("c"), y("e"));
    // The lone item of the short row starts in the first column instead of being centred or
    // stretched.
    EXPECT_EQ(x("e"), x("a"));
}

TEST(TestSceneManagerTest, BothButtonsTimeTheAdapterStartAndLogItAsAnError) {
    DevToolsWorld world;
    auto* go = engine::GameObject::CreateUI("Test");
    // Both buttons must be assigned before the manager becomes active, since the clicks below
    // reach it only through them.
    go->SetActive(false);
    auto* plain = engine::GameObject::CreateUI("Init", go->GetTransform())->AddComponent<engine::Button>();
    auto* logs = engine::GameObject::CreateUI("InitLogs", go->GetTransform())->AddComponent<engine::Button>();
    auto* manager = go->AddComponent<TestSceneManager>();
    manager->_adsKey = "key";
    manager->_initButton = plain;
    manager->_initWithLogsButton = logs;
    go->SetActive(true);
    plain->onClick.Invoke();
    logs->onClick.Invoke();
    // This counts every error in the world, so the setup above must not log one. Each click adds
    // exactly one.
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 2);
    // Only the text up to the opening quote is compared, because the measured time after it
    // differs from run to run.
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "TestSceneManager -> OnInitButtonClick -> sw = '"));
}
