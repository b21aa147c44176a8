#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vantor::UI {

// The game's plain label: centred text that lets taps through to what lies under it.
class UITextLabel {
public:
    static engine::Text* Add(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                             bool bold = false);
};

}  // namespace Vantor::UI
