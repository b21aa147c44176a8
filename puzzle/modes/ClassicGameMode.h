#pragma once
#include "engine/core/Behaviour.h"

namespace Vantor::Words {

// Marks the classic mode in the gameplay scene; the mode itself is ClassicGameModeController.
class ClassicGameMode : public engine::Behaviour {};

}  // namespace Vantor::Words
