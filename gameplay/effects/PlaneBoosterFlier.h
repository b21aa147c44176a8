#pragma once
#include "gameplay/effects/BaseBoosterWordEffect.h"

namespace Vantor::Words {

// The plane of the word boosters.
class PlaneBoosterFlier : public BaseBoosterWordEffect {};

}  // namespace Vantor::Words
