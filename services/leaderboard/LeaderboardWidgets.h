#pragma once
// The leaderboard windows' pressable buttons (their labels and shapes are UI::UITextLabel and
// UI::UIShape).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens::Leaderboard {

class LeaderboardWidgets {
public:
    // A darker base under a raised face with a label, so the button looks pressable.
    static engine::Button* AddButton(engine::Transform* parent, const char* name, const std::string& label,
                                     engine::Color color, engine::Vector2 size, engine::Vector2 position);
    // A round close button with a cross.
    static engine::Button* AddCloseButton(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace Vantor::Screens::Leaderboard
