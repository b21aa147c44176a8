#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Vantor::UI {

// The game's plain label: centred text that lets taps through to what lies under it. It wraps
// between words and shrinks (down to half its size) when its text does not fit its rect, so a
// longer translation never runs out of its button or breaks inside a word.
class UITextLabel {
public:
    static engine::Text* Add(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                             bool bold = false);
    // The label on a new child `name` of `parent`, of the size `box` at `position`:
    //   UITextLabel::Add(card, "Title", title, 64, Palette::Ink, true, {700, 120}, {0, 300});
    static engine::Text* Add(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                             engine::Color color, bool bold, engine::Vector2 box, engine::Vector2 position = {0, 0});
    // The same, keeping a new object's own size at the parent's centre.
    static engine::Text* Add(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                             engine::Color color, bool bold = false);
    // The smallest size a shrunk label reaches.
    static constexpr int MinFitSize = 12;
};

}  // namespace Vantor::UI
