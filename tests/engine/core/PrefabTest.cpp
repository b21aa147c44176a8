// Prefabs: instantiation wiring before Awake, copies of templates, unknown prefabs, and object
// lookups.
#include "engine/core/Behaviour.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/platform/Resources.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Object;
using engine::Transform;

namespace {

// Records whether its label was already set when Awake ran, and how often it woke, so tests can
// tell a finished build from a half-built one.
class Cell : public engine::Behaviour {
public:
    engine::Ref<GameObject> label;
    bool labelAtAwake = false;
    int awakes = 0;

protected:
    void Awake() override
    {
        ++awakes;
        labelAtAwake = static_cast<bool>(label);
    }
};

class Counter : public engine::Behaviour {};

// Builds the cell and returns its root. The component is added before its label exists, so Awake
// must be held back until the builder returns for the field to be seen as set.
GameObject* BuildCell(Transform* parent)
{
    auto* root = GameObject::CreateUI("Cell", parent);
    auto* cell = root->AddComponent<Cell>();
    cell->label = GameObject::CreateUI("Label", root->GetTransform());
    return root;
}

class PrefabTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so the prefab is registered with a
    // world already in place.
    PrefabTest() { engine::Prefabs::Register("Cells/Cell", BuildCell); }
    engine::testing::World world;
};

TEST_F(PrefabTest, InstantiateWiresFieldsBeforeAwake)
{
    auto* parent = GameObject::CreateUI("Grid");
    GameObject* go = engine::Resources::Instantiate("Cells/Cell", parent->GetTransform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetTransform()->Parent(), parent->GetTransform());
    auto* cell = go->GetComponent<Cell>();
    // One wake in total: holding Awake back during the build must not make it run twice.
    EXPECT_EQ(cell->awakes, 1);
    EXPECT_TRUE(cell->labelAtAwake);
    EXPECT_EQ(go->PrefabPath(), "Cells/Cell");
}

TEST_F(PrefabTest, CopiesOfATemplateAreFreshBuildsWithItsActiveFlag)
{
    auto* parent = GameObject::CreateUI("Grid");
    auto* templ = engine::Resources::Instantiate("Cells/Cell", parent->GetTransform())->GetComponent<Cell>();
    templ->GetGameObject()->SetActive(false);
    // Renaming shows that the template can still be copied after its name no longer matches the
    // one its builder gave it.
    templ->GetGameObject()->SetName("renamed");
    // Given a component, Instantiate copies the whole object it sits on and returns the matching
    // component of the copy.
    Cell* copy = Object::Instantiate(templ, parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templ);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copy->awakes, 0) << "inactive copies sleep until shown";
    copy->GetGameObject()->SetActive(true);
    EXPECT_EQ(copy->awakes, 1);
    // The template and its copy are both children of the grid.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 2);

    // An object built in code becomes copyable through its builder.
    auto* coded = Object::Instantiate(engine::Prefabs::Build(BuildCell, {}, true, nullptr), nullptr);
    ASSERT_NE(coded, nullptr);
    EXPECT_TRUE(coded->GetComponent<Cell>()->labelAtAwake);
}

TEST_F(PrefabTest, UnknownPrefabsAndUncopyableObjectsGiveNull)
{
    EXPECT_EQ(engine::Resources::Instantiate("Cells/Missing"), nullptr);
    // This object was made directly, without a builder, so there is nothing to build a copy from;
    // the logged error names it.
    EXPECT_EQ(Object::Instantiate(GameObject::Create("plain")), nullptr);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "plain"));
}

TEST_F(PrefabTest, LookupsSeeActiveObjectsUnlessAskedOtherwise)
{
    auto* root = GameObject::Create("Root");
    auto* hidden = GameObject::Create("Hidden", root->GetTransform());
    hidden->AddComponent<Counter>();
    // Only the object is switched off, after its counter was added; the lookups below differ in
    // whether they pass over it.
    hidden->SetActive(false);
    auto* shown = GameObject::Create("Shown", root->GetTransform());
    auto* deep = GameObject::Create("Deep", shown->GetTransform())->AddComponent<Counter>();

    EXPECT_EQ(Object::FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), deep);
    // Hidden comes before Shown among the root's children, so once inactive objects count, its
    // counter is found ahead of the deeper one.
    EXPECT_EQ(root->GetComponentInChildren<Counter>(true), hidden->GetComponent<Counter>());
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
    // The search upwards begins at the object itself, so it finds Deep's own transform and not its
    // parent's.
    EXPECT_EQ(deep->GetComponentInParent<Transform>(), deep->GetTransform());
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // Find reaches below the top level: Deep is a grandchild of Root.
    EXPECT_EQ(GameObject::Find("Deep"), deep->GetGameObject());
}

} // namespace
