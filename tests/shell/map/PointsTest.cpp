// Level points on the map: their looks by state, badges and titles, taps, and the avatar pin.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "foundation/LocalizationManager.h"
#include "foundation/TexturesLoader.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "sdk/web/FakeWebDownloader.h"
#include "services/FacebookController.h"
#include "shell/CrossSceneController.h"
#include "shell/LevelsMapConfigs.h"
#include "shell/map/UILevelPointChestItem.h"
#include "shell/map/UILevelPointMarkerItem.h"
#include "tests/shell/map/MapWorld.h"

using namespace map_test;
using Words::ELevelState;

namespace {

// Drives a built map scene through MapWorld and checks what a level point shows and does. A test
// sets the LevelsMapLinks hooks and the player's progress first, then enters the map, so the
// points are built with both already in place. It then finds a point by its level and reads its
// child objects. Clicks and loaded pictures take effect some frames later, hence the Step calls
// before the results are read. Visibility here means an object's own active flag, whatever its
// parents are set to.
bool Shown(const engine::Image* image) { return image->GetGameObject()->ActiveSelf(); }

}  // namespace

TEST(MapPoints, ShowTheirStateNumberBadgesAndLocationTitle) {
    MapWorld world;
    // Levels with an even index carry a reward, so 2, 4 and 6 below are chest levels and 3 and 5
    // are not.
    LevelsMapLinks::HasRewardOnLevel = [](const Words::LevelItemPtr& level) { return level->LevelIndex % 2 == 0; };
    world.Progress(3, 4);
    world.EnterMap();
    const LevelsMapConfigs* configs = LevelsMapConfigs::Instance();
    struct Case {
        int level;
        ELevelState state;
        bool chest;  // a chest level that is not completed
    };
    // With 3_4 as the current level, 2 and 3 lie behind it and 5 and 6 ahead. Level 2 has a reward
    // but is completed, so its chest is gone; 4 and 6 still show theirs.
    for (const Case c : {Case{2, ELevelState::Completed, false}, Case{3, ELevelState::Completed, false},
                         Case{4, ELevelState::Current, true}, Case{5, ELevelState::Locked, false},
                         Case{6, ELevelState::Locked, true}}) {
        SCOPED_TRACE(c.level);
        const auto level = world.Level(3, c.level);
        ASSERT_EQ(level->State(), c.state);
        auto* point = world.Point(level);
        ASSERT_TRUE(point);
        const bool current = c.state == ELevelState::Current, locked = c.state == ELevelState::Locked;
        // The open look covers completed and current points alike; the current one adds its own
        // image on top of that instead of replacing it.
        EXPECT_EQ(Shown(point->OpenImage()), !locked);
        EXPECT_EQ(Shown(point->CurrentImage()), current);
        EXPECT_EQ(Shown(point->ClosedImage()), locked);
        // The number on a point is the level's UID, not its index inside the location that the
        // table uses.
        EXPECT_EQ(point->LevelIdText()->GetText(), std::to_string(level->LevelUID));
        EXPECT_EQ(point->OpenImage()->GetColor(), configs->GetLocationColor(3));
        // A point may have no chest item at all or an inactive one; both count as no chest. The
        // marker below is read the same way.
        EXPECT_EQ(point->ChestItem() != nullptr && point->ChestItem()->GetGameObject()->ActiveSelf(), c.chest);
        EXPECT_EQ(point->MarkerItem() != nullptr && point->MarkerItem()->GetGameObject()->ActiveSelf(), current);
    }
    // Locked and current points also differ in the colour of their number; level 5 stands for the
    // first and 4 for the second.
    EXPECT_NE(world.Point(world.Level(3, 5))->LevelIdText()->GetColor(),
              world.Point(world.Level(3, 4))->LevelIdText()->GetColor());

    // The location title hangs on the first level of a location, and the second level keeps its
    // title object switched off.
    auto* first = world.Point(world.Level(3, 1));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->LocationTitleObject()->ActiveSelf());
    EXPECT_EQ(first->LocationTitleObject()->GetComponentInChildren<engine::Text>()->GetText(),
              LocalizationManager::GetLocalization("NameLocation_3"));
    // Makes sure the title is a real text: if the lookup handed back its key, the comparison above
    // would pass with the key on both sides.
    EXPECT_NE(LocalizationManager::GetLocalization("NameLocation_3"), "NameLocation_3");
    EXPECT_FALSE(world.Point(world.Level(3, 2))->LocationTitleObject()->ActiveSelf());
}

TEST(MapPoints, AnOpenPointLaunchesItsLevelAndALockedOneShowsTheToast) {
    struct Case {
        int level;
        bool opens;
    };
    // With 2_4 current, level 2 is completed, 4 is current and 6 is locked. Each case gets a new
    // world, so a launch or a toast from one tap cannot be taken for the result of the next.
    for (const Case c : {Case{2, true}, Case{4, true}, Case{6, false}}) {
        SCOPED_TRACE(c.level);
        MapWorld world;
        world.Progress(2, 4);
        world.EnterMap();
        const auto level = world.Level(2, c.level);
        auto* point = world.Point(level);
        ASSERT_TRUE(point);
        Words::LevelItemPtr launched;
        // The event is static while launched lives for one pass of the loop, so the handler has to
        // be gone before the pass ends; the Clear at the bottom does that.
        ApplicationController::onLoadLevel.Add([&launched](const Words::LevelItemPtr& l) { launched = l; });
        world.Tap(point->GetGameObject());
        world.Step(2);
        // The click is logged for the locked level too, which shows that the tap arrived and the
        // refusal came after it.
        EXPECT_TRUE(world.HasLog("UILevelsMap -> OnLevelItemClick -> levelItem = '2_" + std::to_string(c.level) + "'"));
        // For the locked level launched stays null, which does not equal the level, so the
        // comparison gives false as the case expects.
        EXPECT_EQ(launched == level, c.opens);
        if (c.opens) {
            EXPECT_EQ(CrossSceneController::LevelItem(), level);
        }
        auto* toast = UI::UIMessageMiniScreen::Instance();
        // The toast counts as shown when its screen exists, is active together with its parents
        // and carries this very text. Another message left on the same screen does not count.
        const bool toastShown = toast && toast->GetGameObject()->ActiveInHierarchy() && toast->MessageText() &&
                                toast->MessageText()->GetText() == "Complete the previous levels first";
        EXPECT_EQ(toastShown, !c.opens);
        ApplicationController::onLoadLevel.Clear();
    }
}

TEST(MapPoints, TheMarkerShowsTheSocialPictureOnceLoggedIn) {
    MapWorld world;
    bool loggedIn = false;
    const std::string url = "https://pictures.example/me.png";
    // The hook reads the local flag by reference, so changing the flag later changes the answer
    // without installing the hook again.
    LevelsMapLinks::IsLogin = [&loggedIn] { return loggedIn; };
    // The url is answered at once, inside the call, so the wait that remains is for the download.
    LevelsMapLinks::GetUserPictureUrl = [url](std::function<void(std::optional<std::string>)> answer) { answer(url); };
    world.EnterMap();
    auto downloader = std::make_shared<sdk::web::FakeWebDownloader>();
    // The fake has to be in place before the login, so that the picture request lands where the
    // test can answer it.
    TexturesLoader::Instance()->SetDownloader(downloader);
    auto* point = world.Point(world.manager->GetFirstAvailableLevelItem());
    ASSERT_TRUE(point);
    auto* marker = point->MarkerItem();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->DefaultAvatarObject()->ActiveSelf());
    EXPECT_FALSE(marker->AvatarObject()->ActiveSelf());

    loggedIn = true;
    // The flag is set before the event, because the marker may ask IsLogin while it handles the
    // login.
    Facebook::FacebookController::onLogin.Invoke();
    world.Step(2);
    // A map background serves as the downloaded picture: what matters is that the bytes are a real
    // PNG that can become a texture.
    const auto file = engine::Resources::FindFile("Sprites/LevelsMap/Backgrounds/Hills", {".png"});
    ASSERT_TRUE(file);
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The answer is given by url, which ties the download to the address that GetUserPictureUrl
    // supplied.
    ASSERT_TRUE(downloader->Respond(url, png));
    world.Step(3);
    EXPECT_FALSE(marker->DefaultAvatarObject()->ActiveSelf());
    EXPECT_TRUE(marker->AvatarObject()->ActiveSelf());
    EXPECT_TRUE(marker->AvatarImage()->GetTexture());
}
