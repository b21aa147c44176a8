#pragma once
// The frame both leaderboard popups share: root canvas, dimmed backdrop, a cream card with an
// orange header and title, a close button, and the show/hide tween of the card.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/IPopupScreen.h"
#include "foundation/ui/PopupWindowRoot.h"
#include "foundation/ui/ScreenTweener.h"

namespace Vantor::Screens::Leaderboard {

struct LeaderboardWindowFrame : UI::PopupWindowRoot {
    engine::GameObject* panel = nullptr;
    engine::Button* close = nullptr;
    UI::ScreenTweener* tweener = nullptr;

    // Builds the frame (root inactive) under `parent`, or as a scene root with its own scaler.
    static LeaderboardWindowFrame Build(engine::Transform* parent, const char* name, int sortingOrder,
                                        engine::Vector2 cardSize, const std::string& title);
    // Wires the popup's common fields and wakes the window.
    void Finish(UI::IPopupScreen* popup) const;
};

}  // namespace Vantor::Screens::Leaderboard
