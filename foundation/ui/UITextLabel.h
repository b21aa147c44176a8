#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vantor::UI {

// The game's plain label: centred text that lets taps through to what lies under it. It wraps
// between words and shrinks (down to half its size) when its text does not fit its rect, so a
// longer translation never runs out of its button or breaks inside a word.
class UITextLabel {
public:
    static engine::Text* Add(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                             bool bold = false);
    // The smallest size a shrunk label reaches.
    static constexpr int MinFitSize = 12;
};

}  // namespace Vantor::UI
