// Sprite data configs and on-demand assets: letter sprites, atlases and caching, loads on a later
// frame, invalid keys and handles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiWorld.h"
#include "foundation/OnDemandAssetsController.h"
#include "foundation/SpriteDataConfigs.h"

using namespace Vantor;

// Capitals that look alike share one sprite: Cyrillic А and Х take the Latin names "A" and "X".
// Letters with marks have prefixed names built on the base letter, such as "esp_N~" for Ñ, and
// punctuation gets a word after an underscore. Other lower-case letters use their capital as the
// name, so "a" gives "A".
TEST(SpriteDataConfigsTest, LettersMapToTheirSpriteNames) {
    struct Case {
        char32_t letter;
        const char* name;
    };
    for (const Case& c : {Case{U'\u0451', "\u0401"}, Case{U'\u0401', "rus_\u0415~"}, Case{U'\u0419', "rus_\u0418~"},
                          Case{U'\u0410', "A"}, Case{U'\u0425', "X"}, Case{U'a', "A"}, Case{U'\u00D1', "esp_N~"},
                          Case{U'.', "_DOT"}, Case{U'?', "_QUESTION"}, Case{U'\u0431', "\u0411"}})
        EXPECT_EQ(SpriteDataConfigs::LetterSpriteName(c.letter), c.name);
}

namespace {
enum class TestNarrative { A = 0 };
// Gives "A", a name under which a sprite exists in the configured letters. Since it sits in the
// namespace of the enum, template code can find it by argument-dependent lookup.
std::string ToString(TestNarrative) { return "A"; }
}  // namespace

// The world is built before the configs are requested and, being a local, is destroyed after the
// reset in the last line. Sprites are compared by pointer, which is what shows that the second
// request was answered from the cache.
TEST(SpriteDataConfigsTest, SpritesComeFromTheConfiguredAtlasesAndAreCached) {
    Testing::UiWorld world;
    SpriteDataConfigs* configs = SpriteDataConfigs::Instance();
    ASSERT_NE(configs, nullptr);
    // Cyrillic А is looked up under the Latin name "A", so the request for a Latin "a" below must
    // end at the very same sprite.
    auto cyrillicA = configs->GetLetterSprite(U'\u0410', false);
    ASSERT_NE(cyrillicA, nullptr);
    EXPECT_EQ(cyrillicA->Name(), "A");
    EXPECT_EQ(configs->GetLetterSprite(U'a', false), cyrillicA);  // same atlas and name: cached
    EXPECT_NE(configs->GetLetterSprite(U'\u0401', false), nullptr);
    EXPECT_EQ(configs->GetLetterSprite(U'\u0401', true), nullptr);  // no sweets atlas set
    // A letter without a sprite gives null rather than an exception or a substitute, so callers
    // have to check.
    EXPECT_EQ(configs->GetLetterSprite(U'z', false), nullptr);
    // A location atlas without the sprite falls back to the common one.
    EXPECT_NE(configs->GetLocationNarrativeSprite(TestNarrative::A, 3), nullptr);
    // The instance is shared by the whole process; dropping it keeps the cached sprites from
    // reaching the next case.
    SpriteDataConfigs::ResetInstance();
}

namespace {

// Counts the loading actions published while a case runs, so that it can check that each start is
// paired with a stop. The subscription captures this, so it has to end before the counters do.
class OnDemandAssetsTest : public ::testing::Test {
protected:
    // The loader is static and would outlast the case that replaced it, so it is cleared after
    // each one.
    void TearDown() override { OnDemandAssetsController::SetLoader(nullptr); }

    Testing::UiWorld world;
    int starts = 0, stops = 0;
    // Declared after the counters, so they are already initialised when the handler is added. The
    // token is kept because it is the only means here to unsubscribe.
    GameEventsManager::ActionEvent::Token token =
        GameEventsManager::onHappenedGlobalAction.Add(GameEventsManager::ActionEvent::Function(
            [this](EGameAction action, const std::any&) {
                // The comparison adds 1 or 0, so actions of other kinds leave both counters alone.
                starts += action == EGameAction::Loading_Start;
                stops += action == EGameAction::Loading_Stop;
            }));
    // The destructor body runs before the members are destroyed, so no action can reach the
    // handler once the counters are gone.
    ~OnDemandAssetsTest() override { GameEventsManager::onHappenedGlobalAction.Remove(token); }
};

}  // namespace

TEST_F(OnDemandAssetsTest, ALoadReportsOnALaterFrameBetweenLoadingStartAndStop) {
    bool called = false, success = false;
    std::shared_ptr<nlohmann::json> result;
    // True means only that the request was accepted. The outcome arrives through the callback, and
    // never inside this call, so the caller can finish its own set-up first.
    ASSERT_TRUE(OnDemandAssetsController::LoadAssetAsync<nlohmann::json>(
        AssetReference{"Configs/SpriteDataConfigs"}, [&](bool ok, std::shared_ptr<nlohmann::json> json) {
            called = true;
            success = ok;
            result = json;
        }));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(called);
    world.Step(3);
    EXPECT_TRUE(called);
    EXPECT_TRUE(success);
    // The next line dereferences the result, so a null must end the case here.
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->contains("lettersAtlas"));
    EXPECT_EQ(stops, 1);

    // A key that names no asset is still accepted, because it is not empty; the failure comes
    // through the callback. success is still true from the first load, so finding it false proves
    // that the callback ran. The stop is published for a failed load too.
    ASSERT_TRUE(OnDemandAssetsController::LoadAssetAsync<std::string>(AssetLabelReference{"Configs/Nothing"},
                                                                      [&](bool ok, std::shared_ptr<std::string>) {
                                                                          success = ok;
                                                                      }));
    world.Step(3);
    EXPECT_FALSE(success);
    EXPECT_EQ(stops, 2);
}

// An empty key is turned down by the return value alone: no callback and no loading action follow.
// A caller that waits for the callback must therefore check the result first.
TEST_F(OnDemandAssetsTest, AnInvalidKeyIsRefusedAndPublishesNothing) {
    bool called = false;
    EXPECT_FALSE(OnDemandAssetsController::LoadAssetAsync<std::string>(AssetReference{},
                                                                       [&](bool, std::shared_ptr<std::string>) {
                                                                           called = true;
                                                                       }));
    EXPECT_FALSE(OnDemandAssetsController::InstantiateAsync<engine::Transform>(AssetReference{}, nullptr));
    // Two frames give a deferred callback the chance to show up before its absence is checked.
    world.Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(starts, 0);
}

TEST_F(OnDemandAssetsTest, AnInvalidHandleFailsOnTheNextFrameAndIsLogged) {
    // A loader that returns a null request stands for an operation that could not be started. The
    // key itself is valid, so the call is still accepted.
    OnDemandAssetsController::SetLoader([](std::string_view) { return std::shared_ptr<engine::ResourceRequest>(); });
    int calls = 0;
    // Starts as true so that only the callback can make it false.
    bool success = true;
    ASSERT_TRUE(OnDemandAssetsController::LoadAssetAsync<std::string>(AssetReference{"Configs/SpriteDataConfigs"},
                                                                      [&](bool ok, std::shared_ptr<std::string>) {
                                                                          ++calls;
                                                                          success = ok;
                                                                      }));
    EXPECT_EQ(calls, 0);
    world.Step(1);
    EXPECT_EQ(calls, 1);
    // More frames follow to show that the failure is reported once and not again on each frame.
    world.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "invalid operation handle"));
    // A load that never got a valid handle publishes no start, so there is nothing for a stop to
    // close.
    EXPECT_EQ(starts, 0);
}
