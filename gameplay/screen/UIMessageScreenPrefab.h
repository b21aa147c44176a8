#pragma once
#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The message popup's template: a small warm panel with the text and a close button.
class UIMessageScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIMessageScreen";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
