// Object pools: prepared objects, reuse in hand-out order, and destroyed free objects replaced.
#include <gtest/gtest.h>

#include "FoundationWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "foundation/PoolManager.h"

using namespace Vantor;

namespace {

// A pool of Cell components moves objects between a free queue and a used list. GetObject takes
// from the free side or makes a new copy of the template; ClearUsedObjects and
// EnqueueCreatedObject bring objects back. The tests follow single pointers through that cycle to
// see which object returns and in what state.
class Cell : public engine::Behaviour {};

engine::GameObject* BuildCell(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Cell", parent);
    go->AddComponent<Cell>();
    // Each built object carries this function as its own builder.
    go->SetBuilder(&BuildCell);
    return go;
}

class PoolManagerTest : public ::testing::Test {
protected:
    // The pool needs the root and a template cell, so the root has to be declared, and thus
    // created, before it.
    PoolManagerTest()
        : root(engine::GameObject::Create("Root")),
          other(engine::GameObject::Create("Other")),
          pool(BuildCell(root->GetTransform())->GetComponent<Cell>(), root->GetTransform()) {}

    Testing::FoundationWorld world;
    engine::GameObject* root;
    engine::GameObject* other;
    PoolManager<Cell> pool;
};

}  // namespace

TEST_F(PoolManagerTest, PreparedObjectsAreFreeAndInactive) {
    pool.CreateObjects(3);
    EXPECT_EQ(pool.FreeCount(), 3u);
    EXPECT_TRUE(pool.UsedItems().empty());
    Cell* first = pool.GetObject();
    // Handing out does not activate: a prepared object stays inactive until its user switches it
    // on.
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    pool.EnqueueCreatedObject(first, true);

    pool.CreateObjects(2);  // enough are free: nothing new is made
    EXPECT_EQ(pool.FreeCount(), 3u);
    pool.CreateObjects(0);
    EXPECT_EQ(pool.FreeCount(), 3u);
}

TEST_F(PoolManagerTest, RedrawReusesObjectsInHandOutOrder) {
    Cell* a = pool.GetObject();
    Cell* b = pool.GetObject(other->GetTransform());
    EXPECT_NE(a, b);
    EXPECT_EQ(b->GetTransform()->Parent(), other->GetTransform());
    b->GetTransform()->SetLocalScale({2, 2, 2});

    // With false the returned objects keep their active state; with true, as in the next test,
    // they are switched off.
    pool.ClearUsedObjects(false);
    EXPECT_TRUE(pool.UsedItems().empty());
    EXPECT_EQ(pool.GetObject(), a);
    Cell* again = pool.GetObject();
    EXPECT_EQ(again, b);
    // Reuse resets the object: the other parent and the scale of 2 from its last use are gone.
    EXPECT_EQ(again->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(again->GetTransform()->LocalScale(), engine::Vector3::One());
    pool.DisableCreatedObjects();
    EXPECT_TRUE(again->GetGameObject()->ActiveSelf());  // handed out, not free
}

TEST_F(PoolManagerTest, ADestroyedFreeObjectIsReplacedByANewCopy) {
    Cell* a = pool.GetObject();
    pool.ClearUsedObjects(true);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    // Destroyed while it waits in the free queue, so the next request must pass over the dead
    // entry.
    engine::Object::DestroyImmediate(a->GetGameObject());
    Cell* fresh = pool.GetObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool.UsedItems(), std::vector<Cell*>{fresh});

    PoolManager<Cell> empty(nullptr, root->GetTransform());
    // Without a template the request gives null, yet it still takes a place in the used list.
    EXPECT_EQ(empty.GetObject(), nullptr);
    EXPECT_EQ(empty.UsedItems().size(), 1u);
}
