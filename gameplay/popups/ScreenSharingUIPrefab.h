#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The sharing popup's template: the picture in a white frame, the description and a big share
// button, with a white flash over the whole screen.
class ScreenSharingUIPrefab {
public:
    static constexpr const char* Path = "Screens/ScreenSharingUI";
    static constexpr int FlashSortingOrder = 950;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
