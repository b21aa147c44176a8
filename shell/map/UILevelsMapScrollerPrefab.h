#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Screens::LevelsMap {

class UILevelsMapScroller;

// The map scroller: a vertical scroll view over the whole screen, the four view templates, the
// round button back to the current level, the input blocker and the fade curtain.
class UILevelsMapScrollerPrefab {
public:
    // Drawing orders of the layers over the chunk views.
    static constexpr int CurrentButtonOrder = 60;
    static constexpr int BlockerOrder = 70;
    static constexpr int FadeOrder = 80;

    // The view templates' prefabs.
    static void Register();
    static UILevelsMapScroller* Build(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LevelsMap
