/*
 * Paints a cloud picture in code and builds the layer that shows it. Build creates the object
 * inactive, adds the canvas, image and scroller, fills in the scroller's parts and activates it
 * last. CloudTexture makes white texels whose alpha carries the cloud shapes, drawn twice over the
 * height. The layer height ties the two together: the texture is two layers tall and the scroll
 * speed is divided by one layer.
 */
#include "shell/map/UICloudScrollerPrefab.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/core/RandomGenerator.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "shell/map/UICloudScroller.h"

namespace Vantor::Screens::LevelsMap {

namespace {
constexpr float LayerHeight = 1920;
}

std::shared_ptr<engine::Texture> UICloudScrollerPrefab::CloudTexture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
    // Alpha is the fourth byte of a texel, so the picture starts as fully transparent white.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    // An exact repeat needs an even height, since this division drops the remainder.
    const int period = height / 2;
    // The fixed seed gives the same sequence of draws, and so the same clouds, on each call.
    engine::RandomGenerator rng(20240515);
    // Clouds hug the left and right edges, leaving the road in the middle clear. The picture is
    // stretched sideways, so a puff is narrow in texels across and tall along.
    for (int i = 0; i < 9; ++i) {
        const bool left = i % 2 == 0;
        // With draws from 0 to 1, a left puff reaches at most 0.16 + 0.08 + 0.11 = 0.35 of the
        // width and a right one starts no lower than 0.65. At width 96 that keeps texels 34 to 62
        // clear.
        const float cx = left ? rng.NextFloat() * width * 0.16f : width * (0.84f + rng.NextFloat() * 0.16f);
        const float cy = rng.NextFloat() * period;
        for (int k = 0; k < 4; ++k) {
            const float px = cx + (rng.NextFloat() - 0.5f) * width * 0.16f;
            const float py = cy + (rng.NextFloat() - 0.5f) * 140;
            const float rx = width * (0.06f + rng.NextFloat() * 0.05f);
            const float ry = 60 + rng.NextFloat() * 60;
            // Each puff repeats every period, so the picture wraps without a seam.
            for (int copy = -1; copy <= 2; ++copy) {
                // A puff can hang over an edge, hence the copies outside the picture. With period
                // 1920 and py 1950, copy -1 lands at 30, copy 0 at 1950 and copy 1 at 3870.
                const float oy = py + copy * period;
                for (int y = std::max(0, int(oy - ry)); y <= std::min(height - 1, int(oy + ry)); ++y)
                    for (int x = std::max(0, int(px - rx)); x <= std::min(width - 1, int(px + rx)); ++x) {
                        const float dx = (x - px) / rx, dy = (y - oy) / ry;
                        const float d2 = dx * dx + dy * dy;
                        if (d2 >= 1) continue;
                        auto& a = rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
                        // Alpha falls from 216 at the centre to 162 at half the radius and 0 at
                        // the rim. Taking the larger value lets puffs overlap without adding up
                        // past 255.
                        a = std::max<std::uint8_t>(a, static_cast<std::uint8_t>((1 - d2) * 0.85f * 255));
                    }
            }
        }
    }
    return std::make_shared<engine::Texture>(width, height, std::move(rgba));
}

UICloudScroller* UICloudScrollerPrefab::Build(engine::Transform* parent, engine::ScrollRect* scrollView) {
    auto* root = engine::GameObject::CreateUI("UICloudScroller", parent);
    // Kept inactive until Setup has run, because the scroller's Awake needs the raw image.
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    auto* image = root->AddComponent<engine::RawImage>();
    image->SetTexture(CloudTexture(96, static_cast<int>(LayerHeight) * 2));
    // The layer covers the map, so it must not catch the touches meant for the points below.
    image->SetRaycastTarget(false);
    image->SetColor(engine::Color(1, 1, 1, 0.7f));
    auto* clouds = root->AddComponent<UICloudScroller>();
    UICloudScroller::Parts parts;
    parts.rectTransform = root->GetRectTransform();
    parts.rawImage = image;
    parts.scrollView = scrollView;
    // One offset unit moves the clouds by one layer height: half the speed of the map.
    parts.speed = 0.5f / LayerHeight;
    // With one unit equal to one layer, which is one period of the picture, wrapping at a whole
    // number shows the same image again. A limit of 7.5 would jump by half a period.
    parts.limitY = 7;
    clouds->Setup(parts);
    root->SetActive(true);
    return clouds;
}

}  // namespace Vantor::Screens::LevelsMap
