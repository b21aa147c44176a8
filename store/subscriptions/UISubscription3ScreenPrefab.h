#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Screens::Subscriptions {

// The subscription offer's window: a dimmed backdrop, a cream panel with a crown and the title,
// three plan cards side by side (the chosen one lifted with an orange edge; a ribbon with the
// saving or "Popular"; the free trial, the price and the price per week), the benefits list with
// icons drawn with shapes, a big green subscribe button, the fine print with the two legal links,
// a close button and a block panel that swallows taps while a purchase runs.
class UISubscription3ScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UISubscription3Screen";
    static constexpr int SortingOrder = 520;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder: it listens for the placements and builds the popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens::Subscriptions
