#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Screens::DailyRewards {

// The daily rewards popup's window: the title, seven day cards (four above, three below with the
// big last day), each with its number and a chest, today's card glowing, opened days ticked, the
// next day marked "Tomorrow", and the countdown to the next chest.
class UIDaily7ScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIDaily7Screen";
    static constexpr int SortingOrder = 500;  // under the chest popup
    static constexpr int Days = 7;
    // Localisation key of the countdown's caption.
    static constexpr const char* NextChestKey = "Daily7_NextChestIn";

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the real popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens::DailyRewards
