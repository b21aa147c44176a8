#pragma once
#include "meta/ChestController.h"

namespace Vantor {

// The chest of lighter screens; it behaves as the full one.
class LightChestController : public ChestController {};

}  // namespace Vantor
