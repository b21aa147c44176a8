#pragma once
#include "engine/core/Behaviour.h"

namespace Vantor::Screens::LevelsMap {

// Marks the root of a chunk's art.
class LevelsMapItemPrefab : public engine::Behaviour {};

}  // namespace Vantor::Screens::LevelsMap
