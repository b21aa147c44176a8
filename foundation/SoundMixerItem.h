#pragma once

#include "engine/core/Behaviour.h"

namespace Vantor {

// Marks an object of the sound set-up in a scene; it has no behaviour of its own.
class SoundMixerItem : public engine::Behaviour {};

}  // namespace Vantor
