#pragma once
// The drawn pieces the leaderboard windows are made of: labels, shapes and pressable buttons in
// the game's palette.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens::Leaderboard {

class LeaderboardWidgets {
public:
    static engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, int size,
                                 engine::Color color, bool bold, engine::Vector2 size2, engine::Vector2 position);
    static engine::Image* AddShape(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Color color,
                                   engine::Image::Shape shape, float radius = 0, engine::Vector2 position = {});
    // A darker base under a raised face with a label, so the button looks pressable.
    static engine::Button* AddButton(engine::Transform* parent, const char* name, const std::string& label,
                                     engine::Color color, engine::Vector2 size, engine::Vector2 position);
    // A round close button with a cross.
    static engine::Button* AddCloseButton(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace Vantor::Screens::Leaderboard
