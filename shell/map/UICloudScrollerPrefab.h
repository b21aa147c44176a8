#pragma once
#include "engine/core/GameObject.h"
#include <memory>
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"

namespace Vantor::Screens::LevelsMap {

class UICloudScroller;

// The cloud layer over the map: soft white clouds along the screen's sides, drawn from a picture
// that repeats every half of its height and slides at half the map's speed.
class UICloudScrollerPrefab {
public:
    static constexpr int SortingOrder = 50;

    static UICloudScroller* Build(engine::Transform* parent, engine::ScrollRect* scrollView);
    // The cloud picture: `height` texels tall, repeating every half of it.
    static std::shared_ptr<engine::Texture> CloudTexture(int width, int height);
};

}  // namespace Vantor::Screens::LevelsMap
