#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The extra-words popup's template: the chest on a glow, the progress towards it and the found
// words in a card.
class UIExtraWordsSceenPrefab {
public:
    static constexpr const char* Path = "Screens/UIExtraWordsSceen";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Words
