#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The dictionary popup's template: the word big on a ribbon, its meaning in a scrolling card and
// round page buttons either side of the page counter.
class UIWordsDictionaryScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIWordsDictionaryScreen";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
