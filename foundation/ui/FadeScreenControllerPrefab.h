#pragma once
// The full-screen fade, to the game's dark ink colour.
#include "foundation/ui/FadeScreenController.h"

namespace Vantor::UI {

class FadeScreenControllerPrefab {
public:
    static constexpr engine::Color FadeColor = engine::Color::FromBytes(40, 26, 20);

    static FadeScreenController* Build();
    // The registered fade, else a new one.
    static FadeScreenController* Ensure();
};

}  // namespace Vantor::UI
