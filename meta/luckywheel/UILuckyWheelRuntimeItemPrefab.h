#pragma once
// The pictures of the dynamic sectors, one template per sector type, drawn with shapes:
// "LuckyWheel/Items/<type name>".
#include <string>

#include "engine/core/GameObject.h"
#include "meta/luckywheel/ELuckyWheelItemType.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelRuntimeItemPrefab {
public:
    static constexpr float Size = 124;

    static std::string Path(ELuckyWheelItemType type);
    // Registers the template of every dynamic sector type (once per engine run).
    static void Register();
};

}  // namespace Vantor::Screens::LuckyWheel
