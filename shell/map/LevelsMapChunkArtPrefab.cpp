/*
 * Draws the art of one map chunk from simple shapes: ground, scenery and a road through the
 * chunk's level points. Register ties each valid config key to Build. Build seeds its random
 * numbers from that key, asks RoadPoints for the road's curve, places the scenery away from it and
 * draws the road last. Later children cover earlier ones, so the order of the calls is the order
 * of the layers.
 */
#include "shell/map/LevelsMapChunkArtPrefab.h"
#include <cmath>
#include <functional>
#include <string>
#include "engine/core/Prefabs.h"
#include "engine/core/RandomGenerator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILineRenderer.h"
#include "shell/LevelsMapConfigs.h"
#include "shell/map/LevelsMapItemPrefab.h"
#include "shell/map/MapUiFactory.h"

namespace Vantor::Screens::LevelsMap {

namespace {

using F = MapUiFactory;
using Color = engine::Color;
using engine::Vector2;

constexpr float HalfWidth = 540;
constexpr int SamplesPerSegment = 8;

// Runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 only shape the bend. Evenly spaced values
// 0, 10, 20, 30 give 15 at t = 0.5.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    const auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// The road's x at a height, from the nearest road point.
float RoadX(const std::vector<Vector2>& road, float y) {
    // Compares heights only, and the first of two equally near points wins. An empty road gives 0.
    float best = 0, distance = 1e9f;
    for (const Vector2& p : road)
        if (std::abs(p.y - y) < distance) {
            distance = std::abs(p.y - y);
            best = p.x;
        }
    return best;
}

void Line(engine::Transform* parent, const char* name, const std::vector<Vector2>& points, float thickness, Color color) {
    auto* line = F::CreateStretched(parent, name)->AddComponent<engine::UILineRenderer>();
    line->SetPoints(points);
    line->SetLineThickness(thickness);
    line->SetColor(color);
}

// The parts go from back to front, and all of them scale with size; the point given is the centre
// of the crown, not the foot of the trunk.
void Tree(engine::Transform* parent, Vector2 at, float size, Color leaves) {
    F::Shape(parent, "TreeShadow", engine::Image::Shape::RoundedRectangle, {at.x + size * 0.08f, at.y - size * 0.56f},
             {size * 0.7f, size * 0.2f}, Color(0, 0, 0, 0.14f), size * 0.1f);
    F::Shape(parent, "Trunk", engine::Image::Shape::RoundedRectangle, {at.x, at.y - size * 0.35f}, {size * 0.18f, size * 0.45f},
             Color::FromBytes(121, 85, 61), size * 0.05f);
    F::Circle(parent, "Crown", {at.x, at.y}, size * 0.75f, F::Darker(leaves, 0.1f));
    F::Circle(parent, "CrownTop", {at.x - size * 0.1f, at.y + size * 0.18f}, size * 0.5f, leaves);
    F::Circle(parent, "CrownLight", {at.x - size * 0.16f, at.y + size * 0.26f}, size * 0.18f, F::Lighter(leaves, 0.3f));
}

void Bush(engine::Transform* parent, Vector2 at, float size, Color ground) {
    const Color leaves = F::Darker(ground, 0.25f);
    F::Circle(parent, "Bush", {at.x - size * 0.3f, at.y}, size * 0.6f, leaves);
    F::Circle(parent, "Bush", {at.x + size * 0.3f, at.y}, size * 0.6f, leaves);
    F::Circle(parent, "Bush", {at.x, at.y + size * 0.18f}, size * 0.7f, F::Lighter(leaves, 0.12f));
}

void Flower(engine::Transform* parent, Vector2 at, Color petals) {
    for (int i = 0; i < 5; ++i) {
        // A full turn in radians split by five, so the petals stand 72 degrees apart on a circle
        // of radius 11.
        const float a = 6.2831853f * i / 5;
        F::Circle(parent, "Petal", {at.x + std::cos(a) * 11, at.y + std::sin(a) * 11}, 16, petals);
    }
    F::Circle(parent, "Heart", at, 12, Color::FromBytes(255, 214, 79));
}

void Pond(engine::Transform* parent, Vector2 at, float width) {
    // The shore is 36 larger than the water both ways, which leaves a rim of 18: a width of 300
    // gives water of 300 by 186 on a shore of 336 by 222.
    F::Shape(parent, "Shore", engine::Image::Shape::RoundedRectangle, at, {width + 36, width * 0.62f + 36},
             Color::FromBytes(236, 222, 170), width * 0.3f);
    F::Shape(parent, "Water", engine::Image::Shape::RoundedRectangle, at, {width, width * 0.62f},
             Color::FromBytes(92, 170, 220), width * 0.28f);
    F::Shape(parent, "Ripple", engine::Image::Shape::RoundedRectangle, {at.x - width * 0.12f, at.y + width * 0.08f},
             {width * 0.4f, 10}, Color(1, 1, 1, 0.45f), 5);
    F::Shape(parent, "Ripple", engine::Image::Shape::RoundedRectangle, {at.x + width * 0.15f, at.y - width * 0.1f},
             {width * 0.28f, 10}, Color(1, 1, 1, 0.35f), 5);
}

void Reed(engine::Transform* parent, Vector2 at) {
    for (int i = -1; i <= 1; ++i) {
        F::Shape(parent, "Stem", engine::Image::Shape::RoundedRectangle, {at.x + i * 14, at.y + 30}, {6, 70},
                 Color::FromBytes(70, 120, 60), 3);
        // Each head sits 4 higher than the one to its left (58, 62, 66), so the three do not line
        // up.
        F::Shape(parent, "Head", engine::Image::Shape::RoundedRectangle, {at.x + i * 14, at.y + 62 + i * 4}, {12, 30},
                 Color::FromBytes(140, 90, 50), 6);
    }
}

}  // namespace

// Returns the road from below the bottom border to above the top one, as a curve through the slots
// in their stored order. Without slots it is a straight line between the borders.
std::vector<Vector2> LevelsMapChunkArtPrefab::RoadPoints(const LevelsMapItemConfig& config) {
    const float half = config.ItemSize.y * 0.5f;
    const auto& slots = config.LevelsMapPoints.PointItemsPositions;
    if (slots.empty()) return {{0, -half}, {0, half}};
    // Beyond each border the road is taken to continue point-symmetrically, as the next chunk's
    // road does, so it crosses the border with the same bend on both sides.
    const Vector2 first = slots.front(), last = slots.back();
    // Mirrors the first slot through the border point (0, -half): with half 500 and a first slot
    // at (100, -300), the outer knot is (-100, -700).
    std::vector<Vector2> knots{{-first.x, -2 * half - first.y}, {0, -half}};
    for (const Vector2& slot : slots) knots.push_back(slot);
    knots.push_back({0, half});
    knots.push_back({-last.x, 2 * half - last.y});
    // A little past each border, on the road the neighbouring chunk continues with, so the two
    // roads overlap instead of meeting with square cuts.
    const size_t n = knots.size();
    const auto mirror = [](Vector2 p, float border) { return Vector2{-p.x, 2 * border - p.y}; };
    // The knot after the mirrored one, so the overlap bends like the neighbour's road. With a
    // single slot there is no second one to mirror, and the outer knot is used again.
    const Vector2 below = slots.size() > 1 ? mirror(slots[1], -half) : knots[0];
    const Vector2 above = slots.size() > 1 ? mirror(slots[slots.size() - 2], half) : knots[n - 1];
    std::vector<Vector2> road;
    // Counts down (t = 0.25, then 0.125) because the segment leads away from the border while the
    // points must run upwards. The border point itself comes from the next loop.
    for (int s = SamplesPerSegment / 4; s > 0; --s)
        road.push_back(CatmullRom(knots[2], knots[1], knots[0], below, float(s) / SamplesPerSegment));
    // Each segment leaves out its end, which the next one adds as its start, so no point is
    // doubled. Three slots make 7 knots and 4 segments, hence 32 points here and 37 in all.
    for (size_t i = 1; i + 2 < n; ++i)
        for (int s = 0; s < SamplesPerSegment; ++s)
            road.push_back(CatmullRom(knots[i - 1], knots[i], knots[i + 1], knots[i + 2], float(s) / SamplesPerSegment));
    // Starts at 0, unlike the loop below the bottom border, because the main loop stops short of
    // the top border point.
    for (int s = 0; s <= SamplesPerSegment / 4; ++s)
        road.push_back(CatmullRom(knots[n - 3], knots[n - 2], knots[n - 1], above, float(s) / SamplesPerSegment));
    return road;
}

engine::GameObject* LevelsMapChunkArtPrefab::Build(engine::Transform* parent, const LevelsMapItemConfig& config) {
    auto* root = F::CreateStretched(parent, "ChunkArt");
    root->AddComponent<LevelsMapItemPrefab>();
    engine::Transform* t = root->GetTransform();
    const Color ground = config.GroundColor;
    const float half = config.ItemSize.y * 0.5f;
    const std::string& key = config.MapItemPrefabReference.RuntimeKey;
    // The mask keeps the seed from being negative. One key gives the same art on every build of
    // the chunk, but adding or removing a range call shifts all the random choices after it.
    engine::RandomGenerator rng(static_cast<int>(std::hash<std::string>{}(key) & 0x7fffffff));
    const auto range = [&rng](float from, float to) { return from + static_cast<float>(rng.NextDouble()) * (to - from); };

    auto* soil = F::CreateStretched(t, "Ground")->AddComponent<engine::Image>();
    soil->SetColor(ground);
    soil->SetRaycastTarget(false);
    // Soft patches of lighter and darker grass, inside the chunk so borders stay clean.
    for (int i = 0; i < 7; ++i) {
        // The size is drawn first because it limits the height: with half 500 and size 300, the
        // centre stays between -350 and 350.
        const float size = range(260, 480);
        F::Circle(t, "Patch", {range(-HalfWidth, HalfWidth), range(-half + size / 2, half - size / 2)}, size,
                  i % 2 ? F::Lighter(ground, 0.12f) : F::Darker(ground, 0.06f));
    }

    const auto road = RoadPoints(config);
    const bool woods = key.find("Woods") != std::string::npos;
    const bool lake = key.find("Lake") != std::string::npos;
    if (lake) {
        // The pond lies on the side the road leaves free at its height.
        const float y = range(-half * 0.35f, half * 0.35f);
        // At 360 from the middle, 150 of water and 18 of shore reach 528, just inside HalfWidth.
        Pond(t, {RoadX(road, y) > 0 ? -360.0f : 360.0f, y}, 300);
    }
    // Scenery keeps clear of the road.
    const int count = woods ? 22 : 16;
    // The cap on tries ends the loop even where the road leaves little room; the chunk then gets
    // fewer pieces.
    for (int placed = 0, tries = 0; placed < count && tries < 400; ++tries) {
        const Vector2 at{range(-HalfWidth + 40, HalfWidth - 40), range(-half + 60, half - 60)};
        if (std::abs(at.x - RoadX(road, at.y)) < 190) continue;
        // Counted before the kind is chosen, so placed starts at 1: outside woods and lakes the
        // pieces go bush, white flower, bush, pink flower, and so on. By a lake every third is a
        // reed instead.
        ++placed;
        if (woods)
            Tree(t, at, range(120, 190), Color::FromBytes(76, 145, 80));
        else if (lake && placed % 3 == 0)
            Reed(t, at);
        else if (placed % 2)
            Bush(t, at, range(80, 130), ground);
        else
            Flower(t, at, placed % 4 ? Color::FromBytes(255, 255, 255) : Color::FromBytes(240, 128, 160));
    }
    // The wider line goes first, so the 64 wide road on top leaves 11 of edge on each side.
    Line(t, "RoadEdge", road, 86, Color::FromBytes(196, 160, 112));
    Line(t, "Road", road, 64, Color::FromBytes(243, 224, 180));
    return root;
}

void LevelsMapChunkArtPrefab::Register() {
    const LevelsMapConfigs* configs = LevelsMapConfigs::Instance();
    // Without the configs no chunk art is registered.
    if (!configs) return;
    for (int i = 0; i < configs->Count(); ++i) {
        const LevelsMapItemConfigPtr config = configs->GetItemConfig(i);
        if (!config->MapItemPrefabReference.RuntimeKeyIsValid()) continue;
        // The lambda keeps its own copy of the config pointer, since it runs later, when the chunk
        // is asked for by its key.
        engine::Prefabs::Register(config->MapItemPrefabReference.RuntimeKey,
                                  [config](engine::Transform* parent) { return Build(parent, *config); });
    }
}

}  // namespace Vantor::Screens::LevelsMap
