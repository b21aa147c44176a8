#pragma once

#include "engine/core/GameObject.h"

namespace Vantor::Screens::WeeklyPhrases {

// The weekly phrase popup's window: a warm card with the title, two swipeable pages (the phrase
// with its days-left badge, countdown, claim button and chest; the rules) with their dots, and a
// close button.
class UIWeeklyPhraseScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UIWeeklyPhraseScreen";
    static constexpr int SortingOrder = 550;

    static void Register();
    // The real popup under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);
    // A scene's light placeholder that builds the real popup on its first show.
    static engine::GameObject* BuildWrapper(engine::Transform* parent);
};

}  // namespace Vantor::Screens::WeeklyPhrases
