// Scene loading: asynchronous activation, objects kept across a single load, additive scenes,
// unknown scenes.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;

namespace {

// Shared by the Marker components and by the scene event handlers, so its order shows how object
// callbacks and scene events interleave. It outlives each test, which is why the fixture clears
// it.
std::vector<std::string> journal;

class Marker : public engine::Behaviour {
public:
    std::string label;
    // Records whether the label had arrived by the time Awake ran. It stays false if Awake runs
    // inside AddComponent, because the caller assigns the label after that call returns.
    bool wiredBeforeAwake = false;

protected:
    void Awake() override
    {
        wiredBeforeAwake = !label.empty();
        journal.push_back("Awake " + label);
    }
    void OnDestroy() override { journal.push_back("OnDestroy " + label); }
};

// Gives a scene one root object carrying one Marker. The label "menu" yields an object named "menu
// root" and the entries "Awake menu" and "OnDestroy menu".
void BuildScene(const std::string& label)
{
    auto* root = GameObject::Create(label + " root");
    root->AddComponent<Marker>()->label = label; // wired after AddComponent, still before Awake
}

class SceneTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so the scenes and handlers are
    // registered while a world already exists.
    SceneTest()
    {
        journal.clear();
        SceneManager::Register("L0_Loading", 0, [](Scene) { BuildScene("loading"); });
        SceneManager::Register("L10_Menu", 10, [](Scene) { BuildScene("menu"); });
        SceneManager::Register("L11_Map", 11, [](Scene) { BuildScene("map"); });
        SceneManager::SceneLoaded.Add(
            [](Scene s, LoadSceneMode m) { journal.push_back("loaded " + s.Name() + " " + engine::ToString(m)); });
        SceneManager::SceneUnloaded.Add([](Scene s) { journal.push_back("unloaded " + s.Name()); });
        SceneManager::ActiveSceneChanged.Add(
            [](Scene a, Scene b) { journal.push_back("active " + a.Name() + " -> " + b.Name()); });
    }
    engine::testing::World world;
};

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed)
{
    SceneManager::LoadScene("L0_Loading");
    // Drops the entries of the first load, so the comparisons below see just the switch to the
    // menu.
    journal.clear();
    auto op = SceneManager::LoadSceneAsync("L10_Menu", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    // Must come before the first Step: a load that may activate finishes within one frame, as the
    // next test relies on.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->Completed.Add([&](engine::AsyncOperation*) { completed = true; });
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    world.Step(10);
    // After ten frames the load is still held at 0.9, and the old scene has not been touched: no
    // entries, and it is still the active one.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "L0_Loading");

    op->SetAllowSceneActivation(true);
    EXPECT_FALSE(op->IsDone()) << "activation happens in a frame";
    world.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    // The old scene is torn down and reported before the active scene changes. The new objects
    // then wake before SceneLoaded fires, so a handler of that event finds them awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy loading", "unloaded L0_Loading",
                                                 "active L0_Loading -> L10_Menu", "Awake menu",
                                                 "loaded L10_Menu Single"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "L10_Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 10);
    EXPECT_TRUE(engine::Object::FindObjectOfType<Marker>()->wiredBeforeAwake);
}

TEST_F(SceneTest, SingleLoadKeepsObjectsMarkedToSurvive)
{
    SceneManager::LoadScene("L0_Loading");
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Marker>()->label = "keeper";
    engine::Object::DontDestroyOnLoad(keeper);
    // The Ref is what tells after the load whether the object still exists; the raw pointer alone
    // could not show that.
    engine::Ref<GameObject> ref = keeper;
    SceneManager::LoadSceneAsync("L10_Menu");
    world.Step();
    EXPECT_TRUE(ref);
    // The surviving object belongs to a scene of its own, not to the menu that was loaded.
    EXPECT_EQ(keeper->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_NE(engine::Object::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(GameObject::Find("loading root"), nullptr);
}

TEST_F(SceneTest, AdditiveScenesLoadAndUnloadOnTheirOwn)
{
    SceneManager::LoadScene("L10_Menu");
    // Loads by build index; 11 is the index L11_Map was registered with.
    auto op = SceneManager::LoadSceneAsync(11, LoadSceneMode::Additive);
    world.Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "L10_Menu");
    journal.clear();
    // The handle is taken while the scene is loaded, then used again after the unload to see what
    // it still answers.
    Scene map = SceneManager::GetSceneByName("L11_Map");
    auto unload = SceneManager::UnloadSceneAsync(map);
    world.Step();
    EXPECT_TRUE(unload->IsDone());
    // No "active" entry appears, because the menu was the active scene throughout.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy map", "unloaded L11_Map"}));
    EXPECT_FALSE(map.IsLoaded());
    EXPECT_EQ(map.Name(), "L11_Map") << "an old handle still names its scene";
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneTest, UnknownSceneIsRefused)
{
    // An unregistered name gives a null operation and an error naming the scene, so a caller has
    // to test the result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("L99_Nowhere"), nullptr);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "L99_Nowhere"));
}

} // namespace
