// A chunk view's art, loaded on demand over its placeholder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/testing/World.h"
#include "shell/map/LevelsMapItemPrefab.h"
#include "shell/map/UILevelsMapCellItem.h"
#include "shell/map/UILevelsMapCellItemPrefab.h"

using namespace Vantor;
using namespace Vantor::Screens::LevelsMap;

namespace {

// Gives one map cell view chunk data in different orders and checks which art object it ends up
// holding. Chunk makes data that names an art key and a ground colour, and ViewWorld registers
// this builder under both keys before the view gets data. SetLocationData starts the load, and
// Step runs the frames in which it finishes, so what happens between two steps happens while
// loading.
engine::GameObject* Art(engine::Transform* parent) {
    auto* art = engine::GameObject::CreateUI("Art", parent);
    art->AddComponent<LevelsMapItemPrefab>();
    return art;
}

LevelsMapItemDataPtr Chunk(const char* art) {
    // A new config on every call, so two chunks with the same key share no pointer and can match
    // only by their contents.
    auto config = std::make_shared<LevelsMapItemConfig>();
    config->MapItemPrefabReference.RuntimeKey = art;
    config->GroundColor = engine::Color::FromBytes(100, 200, 100);
    auto chunk = std::make_shared<LevelsMapItemData>();
    chunk->LevelsMapItemConfig = config;
    return chunk;
}

// The true argument counts inactive art as well, so a hidden leftover would show up.
int ArtCount(const UILevelsMapCellItem& view) {
    return static_cast<int>(view.GetComponentsInChildren<LevelsMapItemPrefab>(true).size());
}

struct ViewWorld : engine::testing::World {
    UILevelsMapCellItem* view = nullptr;
    ViewWorld() {
        engine::Prefabs::Register("Art/A", Art);
        engine::Prefabs::Register("Art/B", Art);
        auto* root = engine::GameObject::CreateUI("Content");
        view = UILevelsMapCellItemPrefab::Build(root->GetTransform())->GetComponent<UILevelsMapCellItem>();
        view->SetActive(true);
    }
};

}  // namespace

TEST(MapCellView, ArtReplacesThePlaceholderOnceAndOnlyWhileWanted) {
    ViewWorld world;
    auto* view = world.view;
    view->SetLocationData(Chunk("Art/A"));
    // No frame has run yet: the placeholder must already show the chunk's ground colour.
    EXPECT_TRUE(view->BackImage()->Enabled());
    EXPECT_EQ(view->BackImage()->GetColor(), engine::Color::FromBytes(100, 200, 100));
    world.Step(3);
    ASSERT_TRUE(view->Prefab());
    EXPECT_FALSE(view->BackImage()->Enabled());
    auto* art = view->Prefab();

    // The same art again: kept, nothing reloads.
    view->SetLocationData(Chunk("Art/A"));
    world.Step(3);
    EXPECT_EQ(view->Prefab(), art);
    EXPECT_FALSE(view->BackImage()->Enabled());
    EXPECT_EQ(ArtCount(*view), 1);

    // Other art asked for twice while loading: only the last one stays.
    view->SetLocationData(Chunk("Art/B"));
    view->SetLocationData(Chunk("Art/A"));
    world.Step(4);
    // One object in all means that neither the art shown before nor the dropped load has left a
    // copy behind.
    EXPECT_EQ(ArtCount(*view), 1);
    ASSERT_TRUE(view->Prefab());
}

TEST(MapCellView, AViewReleasedWhileItsArtLoadsDropsTheArt) {
    ViewWorld world;
    world.view->SetLocationData(Chunk("Art/A"));
    // Released before any frame has run, so the load is still pending.
    world.view->SetActive(false);
    world.Step(4);
    EXPECT_FALSE(world.view->Prefab());
    // Searches all objects, not just the view's children, to catch art that was created but never
    // attached.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<LevelsMapItemPrefab>(true).empty());
}
