#pragma once
// Base of the pictures placed inside a dynamic sector at run time (one per sector type).
#include "engine/core/Behaviour.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelRuntimeItem : public engine::Behaviour {};

}  // namespace Vantor::Screens::LuckyWheel
