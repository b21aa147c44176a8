#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The extra-words button of the gameplay screen: a round jar whose fill rises with the found
// extra words. Placed by the gameplay screen in its help-buttons column.
class UIExtraWordsProgressControllerPrefab {
public:
    static constexpr float Size = 190;

    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace Vantor::Words
