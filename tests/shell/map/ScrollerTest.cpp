// The map scroller in the map scene: where it opens, its clamps at the ends of the map, the
// button back to the current level, far jumps behind the fade, and the chunk views it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "foundation/EGameAction.h"
#include "shell/LevelsMapConfigs.h"
#include "tests/shell/map/MapWorld.h"

using namespace map_test;

namespace {

float Clamp(const MapWorld& world, float y) { return std::clamp(y, 0.0f, world.ContentHeight() - world.ViewportHeight()); }

engine::GameObject* CurrentButton() { return engine::GameObject::Find("CurrentLevelButton"); }

}  // namespace

TEST(MapScroller, OpensWithTheFirstPlayableLevelAtThreeQuartersOfTheViewport) {
    MapWorld world;
    world.Progress(3, 5);
    world.EnterMap();
    const auto current = world.manager->GetFirstAvailableLevelItem();
    ASSERT_EQ(Words::LevelItemExtensions::LevelIndexString(*current), "3_5");
    const float v = world.ViewportHeight();
    ASSERT_GT(v, 1000);
    const auto position = world.scroller->GetPositionByLevel(current, true);
    ASSERT_TRUE(position);
    EXPECT_NEAR(world.ContentY(), position->y - 0.75f * v, 0.01f);
    auto* point = world.Point(current);
    ASSERT_TRUE(point);
    EXPECT_NEAR(world.DepthInViewport(point), 0.75f * v, 1.0f);
    EXPECT_FALSE(world.scroller->IsCurrentButtonShown());
    EXPECT_FALSE(engine::GameObject::Find("CurrentLevelButton"));
    EXPECT_EQ(world.actions->Count(EGameAction::Map_Init), 1);
    EXPECT_EQ(world.actions->Count(EGameAction::Map_Enable), 1);
}

TEST(MapScroller, TheEndsOfTheMapHoldTheContentInsideItsScrollRange) {
    MapWorld world;
    world.EnterMap();
    const float v = world.ViewportHeight(), bottom = world.ContentHeight() - v;
    // The first level sits lower than a quarter viewport above the map's bottom edge, so the
    // map rests on that edge with the level inside the viewport.
    const auto first = world.Level(1, 1);
    const auto position = world.scroller->GetPositionByLevel(first, true);
    ASSERT_TRUE(position);
    EXPECT_GT(position->y - 0.75f * v, bottom);
    EXPECT_NEAR(world.ContentY(), bottom, 0.01f);
    const float depth = world.DepthInViewport(world.Point(first));
    EXPECT_GT(depth, 0.75f * v);
    EXPECT_LT(depth, v);

    struct Case {
        const char* name;
        float target;
        float rest;
    };
    for (const Case c : {Case{"past the top", -5000.0f, 0.0f}, Case{"past the bottom", bottom + 5000, bottom},
                         Case{"inside", bottom / 2, bottom / 2}}) {
        SCOPED_TRACE(c.name);
        world.scroller->ScrollTo(engine::Vector2{0, c.target}, 0.2f, nullptr);
        world.Advance(0.5);
        EXPECT_NEAR(world.ContentY(), c.rest, 0.01f);
        EXPECT_NEAR(world.ContentY(), Clamp(world, c.target), 0.01f);
    }
}

// A window made taller and back: the map at its lower end stays there, one scrolled elsewhere
// keeps the current level's line, and both come back to where they were.
TEST(MapScroller, AResizedWindowKeepsTheMapInRangeAndResizingBackRestoresIt) {
    for (const bool atTheBottom : {true, false}) {
        SCOPED_TRACE(atTheBottom ? "at the lower end" : "at a level higher up");
        MapWorld world;
        if (!atTheBottom) world.Progress(3, 5);
        world.EnterMap();
        const float first = world.ContentY(), v = world.ViewportHeight();
        const auto current = world.manager->GetFirstAvailableLevelItem();
        const float depth = world.DepthInViewport(world.Point(current));
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{{450, 1100}, {720, 480}, {1080, 1920}}) {
            engine::Screen::SetSize(width, height);
            world.Step(2);
            const float now = world.ViewportHeight();
            EXPECT_GE(world.ContentY(), -0.01f) << width << "x" << height;
            EXPECT_LE(world.ContentY(), world.ContentHeight() - now + 0.01f) << width << "x" << height;
            if (atTheBottom)
                EXPECT_NEAR(world.ContentY(), world.ContentHeight() - now, 0.01f) << width << "x" << height;
            else
                EXPECT_NEAR(world.DepthInViewport(world.Point(current)), depth + 0.75f * (now - v), 1.0f)
                    << width << "x" << height;
        }
        EXPECT_NEAR(world.ContentY(), first, 0.5f);
    }
}

TEST(MapScroller, TheCurrentLevelButtonAppearsOutOfSightAndScrollsBack) {
    MapWorld world;
    world.Progress(4, 2);
    world.EnterMap();
    const float home = world.ContentY();
    const auto position = world.scroller->GetPositionByLevel(world.Level(4, 2), true);
    ASSERT_TRUE(position);
    // On the top edge the point still counts as inside.
    world.scroller->ScrollTo(engine::Vector2{0, position->y}, 0.3f, nullptr);
    world.Advance(0.35);
    EXPECT_FALSE(world.scroller->IsCurrentButtonShown());
    world.scroller->ScrollTo(engine::Vector2{0, position->y + 20}, 0.1f, nullptr);
    world.Advance(0.15);
    EXPECT_TRUE(world.scroller->IsCurrentButtonShown());
    auto* button = CurrentButton();
    ASSERT_TRUE(button);
    auto* group = button->GetComponent<engine::CanvasGroup>();
    world.Advance(0.5);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3);

    world.Tap(button);
    world.Advance(0.5);
    EXPECT_NEAR(world.ContentY(), home, 0.01f);
    EXPECT_FALSE(world.scroller->IsCurrentButtonShown());
    world.Advance(0.15);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(engine::GameObject::Find("Blocker"));
}

TEST(MapScroller, AFarLevelIsReachedThroughTheFade) {
    MapWorld world;
    world.EnterMap();
    const auto target = world.Level(12, 4);
    EXPECT_FALSE(world.scroller->GetPositionByLevel(target, false));
    const auto position = world.scroller->GetPositionByLevel(target, true);
    ASSERT_TRUE(position);
    const float v = world.ViewportHeight();
    const float before = world.ContentY();

    world.scroller->ScrollTo(target);
    auto* fade = engine::GameObject::Find("Fade");
    ASSERT_TRUE(fade);
    world.Advance(0.25);
    EXPECT_NEAR(world.ContentY(), before, 0.01f);
    world.Advance(0.27);
    // Jumped so that the level sits on the viewport's bottom edge, then scrolls up for 1 s.
    EXPECT_NEAR(world.ContentY(), position->y - v, v * 0.05f);
    EXPECT_TRUE(engine::GameObject::Find("Blocker"));
    world.Advance(1.0);
    EXPECT_NEAR(world.ContentY(), position->y - 0.75f * v, 0.01f);
    EXPECT_FALSE(engine::GameObject::Find("Fade"));
    EXPECT_FALSE(engine::GameObject::Find("Blocker"));
    ASSERT_TRUE(world.Point(target));
    EXPECT_NEAR(world.DepthInViewport(world.Point(target)), 0.75f * v, 1.0f);
}

TEST(MapScroller, VisibleChunksDrawLowerOverHigherAndReturningChunksKeepTheirViews) {
    MapWorld world;
    world.Progress(6, 3);
    world.EnterMap();
    const auto views = world.scroller->VisibleViews();
    ASSERT_GE(views.size(), 2u);
    int top = 0;
    for (auto* view : views) top = std::max(top, view->ItemData()->ItemIndex);
    for (auto* view : views) {
        EXPECT_EQ(view->GetCanvas()->SortingOrder(), top - view->ItemData()->ItemIndex + 1);
        EXPECT_TRUE(view->IsVisible());
        // Chunk art has replaced the placeholder.
        EXPECT_TRUE(view->Prefab());
        EXPECT_FALSE(view->BackImage()->Enabled());
    }

    // Every chunk overlapping the viewport and a third of it around has a visible view.
    const float y = world.ContentY(), v = world.ViewportHeight();
    for (const auto& item : world.scroller->Items()) {
        const bool near = item->StartPosition > -y - v - v / 3 && item->EndPosition < -y + v / 3;
        EXPECT_EQ(world.scroller->GetVisibleView(item.get()) != nullptr, near) << "chunk " << item->ItemIndex;
    }

    const auto* lowest = views.front()->ItemData().get();
    for (auto* view : views)
        if (view->ItemData()->ItemIndex < lowest->ItemIndex) lowest = view->ItemData().get();
    auto* view = world.scroller->GetVisibleView(lowest);
    auto* art = view->Prefab();
    // Away by one and a half viewports (the chunk keeps a hidden view) and back.
    world.scroller->ScrollTo(engine::Vector2{0, y - 1.5f * v}, 0.2f, nullptr);
    world.Advance(0.25);
    EXPECT_FALSE(world.scroller->GetVisibleView(lowest));
    world.scroller->ScrollTo(engine::Vector2{0, y}, 0.2f, nullptr);
    world.Advance(0.25);
    EXPECT_EQ(world.scroller->GetVisibleView(lowest), view);
    EXPECT_EQ(view->Prefab(), art);
}

TEST(MapScroller, ParallaxLayersDriftExceptOnTheBottomChunk) {
    MapWorld world;
    world.EnterMap();
    const float y = world.ContentY(), v = world.ViewportHeight();
    bool sawMoving = false;
    for (auto* view : world.scroller->VisibleViews()) {
        const auto& item = *view->ItemData();
        const float t = (y + v + 0 + (item.StartPosition - item.Size)) / v;
        const float expected = item.ItemIndex != 0 && t > 0 ? -(t * v / 3) : 0.0f;
        EXPECT_NEAR(view->ParallaxRectTransform()->AnchoredPosition().y, expected, 0.01f) << "chunk " << item.ItemIndex;
        sawMoving |= expected != 0;
    }
    EXPECT_TRUE(sawMoving);
}

TEST(MapScroller, ALevelMissingFromItsChunkTakesTheFirstSlotAndNoChunkGivesNoPosition) {
    MapWorld world;
    world.EnterMap();
    const auto& items = world.scroller->Items();
    // A pair past the end of location 3 lies within the chunk that crosses into location 4.
    const auto last3 = world.manager->GetLocation(3)->GetLastLevelItem();
    const Words::LevelPosition missing{3, last3->LevelIndex + 5};
    const LevelsMapItemData* holder = nullptr;
    for (const auto& item : items)
        if (item->ContainsLevel(missing)) holder = item.get();
    ASSERT_TRUE(holder);
    const auto position = world.scroller->GetPositionByLevel(missing, true);
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->y, holder->Size * 0.5f - holder->StartPosition - holder->PointItemsPositions()[0].y, 0.01f);

    // Before every chunk: no position, and the jumps leave the map where it is.
    const float y = world.ContentY();
    EXPECT_FALSE(world.scroller->GetPositionByLevel(Words::LevelPosition{1, 0}, true));
    world.scroller->JumpTo(Words::LevelPosition{1, 0}, false);
    world.scroller->ScrollTo(Words::LevelPosition{1, 0});
    world.Advance(2);
    EXPECT_EQ(world.ContentY(), y);
}
