#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Screens::LuckyWheel {

// The lucky wheel popup's window: the title, the spins bar, a wheel of eight coloured sectors (two
// fixed coin sectors, six dealt ones with their pictures and names) in a lit rim under a pointer,
// the Spin button, the video button or the "no video" note, and the reward effects.
class UILuckyWheelScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UILuckyWheelScreen";
    static constexpr int SortingOrder = 500;  // under the chest popup
    static constexpr int Sectors = 8;
    static constexpr float WheelRadius = 420;
    static constexpr float WheelY = 10;
    static constexpr float SecondsPerTurn = 1.0f;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the real popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens::LuckyWheel
