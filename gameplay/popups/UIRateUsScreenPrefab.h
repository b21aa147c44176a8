#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The rate-us popup's template: a friendly question, five big stars and the accept button.
class UIRateUsScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIRateUsScreen";
    static constexpr int StarsCount = 5;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
