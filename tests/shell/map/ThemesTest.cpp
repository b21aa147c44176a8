// The cloud layer's offset and the images themed by the current level's map chunk.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "shell/CrossSceneController.h"
#include "shell/map/UICloudScroller.h"
#include "shell/map/UICloudScrollerPrefab.h"
#include "shell/map/UILocationBackgroundImage.h"
#include "shell/map/UILocationColoredImage.h"
#include "TestPaths.h"

using namespace Vantor;
using namespace Vantor::Screens;

namespace {

// A vertical scroll view whose content is `height` tall, with a cloud layer over it.
struct CloudsScene {
    // Both pointers refer to components owned by their game objects; the struct frees nothing, so
    // they are good for as long as the engine world that holds the scene.
    engine::ScrollRect* scroll = nullptr;
    LevelsMap::UICloudScroller* clouds = nullptr;

    // Builds the canvas, the viewport with its content, and the cloud layer as a sibling of the
    // viewport, so the layer does not move along with the content.
    explicit CloudsScene(float height) {
        auto* root = engine::GameObject::CreateUI("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* viewport = engine::GameObject::CreateUI("Viewport", root->GetTransform());
        viewport->GetRectTransform()->Stretch();
        auto* content = engine::GameObject::CreateUI("Content", viewport->GetTransform())->GetRectTransform();
        // The content hangs from the viewport's top edge and spans its width. Both vertical
        // anchors are at 1, so the size delta is the full height: 7000 gives content 7000 units
        // tall.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, height});
        scroll = viewport->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(viewport->GetRectTransform());
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        auto* layer = engine::GameObject::CreateUI("Clouds", root->GetTransform());
        // The layer stays off until Setup has handed over its references, so the component is not
        // enabled without a scroll view or an image.
        layer->SetActive(false);
        auto* image = layer->AddComponent<engine::RawImage>();
        image->SetTexture(LevelsMap::UICloudScrollerPrefab::CloudTexture(8, 64));
        clouds = layer->AddComponent<LevelsMap::UICloudScroller>();
        // The 7 is the limit at which the offset wraps; the test below expects values from 0 up
        // to, but not including, 7.
        clouds->Setup({layer->GetRectTransform(), image, scroll, 1, 7, true});
        layer->SetActive(true);
    }
};

// Makes a chunk config with just the two fields that the themed images read, the main colour and
// the sprite key; the rest keeps its defaults. The parse result is not checked, so callers must
// pass a valid HTML colour.
LevelsMap::LevelsMapItemConfigPtr Config(const char* main, const char* background) {
    auto config = std::make_shared<LevelsMap::LevelsMapItemConfig>();
    engine::Color::TryParseHtml(main, config->MainColor);
    config->GameBackgroundSpriteReference.RuntimeKey = background;
    return config;
}

}  // namespace

TEST(Clouds, TheOffsetFollowsTheMapAndWrapsAtItsLimit) {
    engine::testing::World world;
    CloudsScene scene(7000);
    world.Step(2);
    // The starting offset is read after a move to the middle and one frame, so the position the
    // scene opened with does not enter the differences below.
    scene.scroll->SetVerticalNormalizedPosition(0.5f);
    world.Step();
    const float start = scene.clouds->CurrentY();
    scene.scroll->SetVerticalNormalizedPosition(0.4995f);
    world.Step();
    // The position falls by 0.0005, and 0.0005 of a 7000 tall content is 3.5, so scrolling down
    // raises the offset by that much.
    EXPECT_NEAR(scene.clouds->CurrentY() - start, 3.5f, 1e-2);
    // The material receives the same offset that CurrentY reports, so what is drawn and what is
    // stored agree.
    EXPECT_NEAR(scene.clouds->Material()->GetFloat(LevelsMap::UICloudScroller::OffsetId()), scene.clouds->CurrentY(), 1e-5);
    scene.scroll->SetVerticalNormalizedPosition(0.5f);
    world.Step();
    EXPECT_NEAR(scene.clouds->CurrentY(), start, 1e-2);

    struct Case {
        float delta;  // of the normalized position, from an offset of 3.5
        float offset;
    };
    // SetProgress adds delta times 7000 and wraps into the range. From 3.5, 0.0006 adds 4.2 to
    // make 7.7, which wraps to 0.7; -0.0006 gives -0.7, which wraps to 6.3. -0.01 takes away 70,
    // ten whole turns, and ends at 3.5 again, so one step may cross the limit many times. 0.0001
    // adds 0.7 without a wrap.
    for (const Case c : {Case{0.0006f, 0.7f}, Case{-0.0006f, 6.3f}, Case{-0.01f, 3.5f}, Case{0.0001f, 4.2f}}) {
        SCOPED_TRACE(c.delta);
        // Brings each case back to 3.5 by adding the difference between 3.5 and the present
        // offset, turned into a share of the height.
        scene.clouds->SetProgress(3.5f / 7000 - scene.clouds->CurrentY() / 7000);
        ASSERT_NEAR(scene.clouds->CurrentY(), 3.5f, 1e-3);
        scene.clouds->SetProgress(c.delta);
        EXPECT_NEAR(scene.clouds->CurrentY(), c.offset, 2e-2);
        EXPECT_GE(scene.clouds->CurrentY(), 0);
        EXPECT_LT(scene.clouds->CurrentY(), 7);
    }
}

TEST(LocationTheming, AColouredImageFollowsTheCurrentChunkWhileEnabled) {
    engine::testing::World world;
    // The location config is static and outlives a test, so it is cleared here and again at the
    // end.
    CrossSceneController::SetLocationConfig(nullptr);
    auto* go = engine::GameObject::CreateUI("Bar");
    // The object is off while the image, the target and the opacity are set, so the first enabling
    // already finds all three.
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color::FromBytes(10, 20, 30));
    auto* themed = go->AddComponent<Location::UILocationColoredImage>();
    themed->SetItem(image);
    themed->SetOpacity(0.5f);
    go->SetActive(true);
    // No current level: the scene's own look stays.
    EXPECT_EQ(image->GetColor(), engine::Color::FromBytes(10, 20, 30));

    const auto red = Config("#FF0000", ""), blue = Config("#0000FF", "");
    CrossSceneController::SetLocationConfig(red);
    // The new colour is there without a frame step. Its alpha is the component's opacity of 0.5,
    // not that of the config.
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 0.5f));
    go->SetActive(false);
    CrossSceneController::SetLocationConfig(blue);
    // A disabled image does not follow the change and stays red; enabling it again reads the
    // config that is current by then, so the change missed in between is caught up.
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 0.5f));
    go->SetActive(true);
    EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 1, 0.5f));
    CrossSceneController::SetLocationConfig(nullptr);
}

TEST(LocationTheming, ABackgroundLoadsTheChunkSpriteAndDropsOneThatArrivesAfterItIsDisabled) {
    // The on-demand loader finds an asset by a text file at its path: the fixture's sprites
    // have empty .bytes companions for that.
    engine::testing::WorldOptions options;
    // Resources are taken from the test data folder, where the two background sprites named below
    // are looked up.
    options.resourcesRoot = std::string(PELLOW_TEST_DATA) + "/Resources";
    engine::testing::World world(options);
    // The colours are equal because this test tells the two configs apart by their sprite keys.
    const auto first = Config("#FFFFFF", "Sprites/BackgroundA"), second = Config("#FFFFFF", "Sprites/BackgroundB");
    CrossSceneController::SetLocationConfig(first);
    auto* go = engine::GameObject::CreateUI("Background");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* background = go->AddComponent<Location::UILocationBackgroundImage>();
    background->SetItem(image);
    go->SetActive(true);
    // Enabling starts the load but does not finish it in the same call; the sprite arrives within
    // the next three frames.
    EXPECT_TRUE(background->IsLoading());
    world.Step(3);
    EXPECT_FALSE(background->IsLoading());
    ASSERT_TRUE(background->LoadedSprite());
    EXPECT_EQ(image->GetSprite(), background->LoadedSprite());

    // Another chunk, then disabled before its sprite arrives.
    image->SetSprite(nullptr);
    // While the component is enabled, a new config starts a load of its own without a new
    // enabling.
    CrossSceneController::SetLocationConfig(second);
    EXPECT_TRUE(background->IsLoading());
    go->SetActive(false);
    // Waits as many frames as the first load was given, so a sprite that was still going to be
    // applied would have shown up by now.
    world.Step(3);
    // The sprite of the first chunk is no longer held either. The image was emptied before the
    // switch, so a late sprite would be visible in it.
    EXPECT_FALSE(background->LoadedSprite());
    EXPECT_FALSE(image->GetSprite());
    CrossSceneController::SetLocationConfig(nullptr);
}
