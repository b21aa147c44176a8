#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Words {

// The score overlay: its own canvas over everything, a parent for the labels and the label
// template ("+N" in bold gold with a dark outline shape behind it).
class UILeaderboardScoreViewerPrefab {
public:
    static constexpr int SortingOrder = 900;

    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildLabel(engine::Transform* parent);
};

}  // namespace Vantor::Words
