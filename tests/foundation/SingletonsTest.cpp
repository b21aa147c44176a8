// Singletons: placed copies, self-made services and the engine's stop, plain singletons, missing
// config assets, and store links.
#include <gtest/gtest.h>

#include "FoundationWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/CreatedSingleton.h"
#include "foundation/GameConstants.h"
#include "foundation/ISingletonProjectConfigs.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "foundation/MonoBehaviourSingleton.h"

using namespace Vantor;

namespace {

// Small stand-alone types each inherit one kind of singleton, and the tests watch when an instance
// appears, which copy wins and what remains after destruction or shutdown. Instances are static,
// so they are reached through the class and not through the fixture. The world supplies the
// running engine: Step lets pending work happen, and its destructor tears the objects down.
class PlacedService : public MonoBehaviourSingleton<PlacedService> {};
class SelfMadeService : public MonoBehaviourCreatedSingleton<SelfMadeService> {};
class PlainService : public CreatedSingleton<PlainService> {
public:
    // Public, so that a test can build a second copy by hand.
    PlainService() = default;
};
struct MissingConfigs : ISingletonProjectConfigs<MissingConfigs> {};
void from_json(const nlohmann::json&, MissingConfigs&) {}

// Asks for the self-made service while the engine tears its objects down.
class AsksOnDestroy : public engine::Behaviour {
public:
    // Static, because the flags are read after the object is gone. This one proves that OnDestroy
    // ran at all; without it, a false answer could simply mean that nobody asked.
    static inline bool asked = false;
    static inline bool answered = false;

protected:
    void OnDestroy() override {
        asked = true;
        answered = SelfMadeService::Instance() != nullptr;
    }
};

class SingletonsTest : public ::testing::Test {
protected:
    Testing::FoundationWorld world;
};

}  // namespace

TEST_F(SingletonsTest, ASecondPlacedCopyRemovesItsObject) {
    engine::GameObject* first = engine::GameObject::Create("first");
    PlacedService* kept = first->AddComponent<PlacedService>();
    engine::GameObject* second = engine::GameObject::Create("second");
    second->AddComponent<PlacedService>();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> secondRef(second);
    // The surplus object is checked only after a step, which gives its removal time to take
    // effect.
    world.Step(1);
    EXPECT_EQ(PlacedService::Instance(), kept);
    EXPECT_FALSE(secondRef);

    // Destroying the kept copy empties the slot, so a copy placed later can take it. Otherwise a
    // scene change would leave the class without an instance.
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(PlacedService::Instance(), nullptr);
    engine::GameObject* next = engine::GameObject::Create("next scene copy");
    PlacedService* replacement = next->AddComponent<PlacedService>();
    EXPECT_EQ(PlacedService::Instance(), replacement);
}

TEST(SingletonsShutdown, NoSelfMadeServiceIsCreatedWhileTheEngineStops) {
    {
        // The inner scope ends the world before the flags are read, since its destructor is what
        // triggers OnDestroy.
        Testing::FoundationWorld world;
        engine::GameObject::Create("asker")->AddComponent<AsksOnDestroy>();
        world.Step(1);
    }
    EXPECT_TRUE(AsksOnDestroy::asked);
    EXPECT_FALSE(AsksOnDestroy::answered);
}

TEST_F(SingletonsTest, ASelfMadeServiceIsCreatedOnceAndNotAfterQuit) {
    // Asking HasInstance does not create the service; the first Instance call does.
    EXPECT_FALSE(SelfMadeService::HasInstance());
    SelfMadeService* service = SelfMadeService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetGameObject()->Name(), "SelfMadeService");
    EXPECT_EQ(SelfMadeService::Instance(), service);

    // Quit is sent before the object is destroyed, so the next access finds an empty slot in a
    // stopping application and must give null, not a new service.
    engine::Engine::SendApplicationQuit();
    engine::Object::DestroyImmediate(service->GetGameObject());
    EXPECT_EQ(SelfMadeService::Instance(), nullptr);
    EXPECT_FALSE(SelfMadeService::HasInstance());
}

TEST_F(SingletonsTest, PlainSingletonRegistersOneInstance) {
    PlainService* instance = PlainService::Instance();
    EXPECT_EQ(PlainService::Instance(), instance);
    // A second construction is allowed but does not take over: it logs a warning, and the
    // registered instance stays.
    PlainService stray;
    EXPECT_FALSE(stray.IsInstance());
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "PlainService -> CreateInstance -> Instance ="));
    EXPECT_EQ(PlainService::Instance(), instance);
}

TEST_F(SingletonsTest, AMissingConfigAssetIsNoneOnEveryAccessAndAnErrorNamingItOnce) {
    // Earlier messages are dropped so that the exact count below covers just these accesses.
    world.ClearLogs();
    EXPECT_EQ(MissingConfigs::PREFAB_PATH(), "Configs/MissingConfigs");
    EXPECT_EQ(MissingConfigs::Instance(), nullptr);
    EXPECT_EQ(MissingConfigs::Instance(), nullptr);
    // Two failed accesses, one error: the lookup result stays null without filling the log.
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 1);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "the packed asset 'Configs/MissingConfigs' is missing"));
}

TEST(GameConstants, StoreLinksCarryTheApplicationId) {
    EXPECT_EQ(GameConstants::RateUrl().find("$APP_ID"), std::string::npos);
    EXPECT_TRUE(GameConstants::RateUrl().ends_with("/store/apps/details?id=com.vantor.pellow"));
    // An empty template gives this fixed text, not an empty string.
    EXPECT_EQ(GameConstants::UpgradeBuildURL(""), "Empty URL");
    // All occurrences of the placeholder are replaced, not just the first.
    EXPECT_EQ(GameConstants::UpgradeBuildURL("x/$APP_ID/$APP_ID"), "x/com.vantor.pellow/com.vantor.pellow");
}
