#pragma once
// The narrative screen's window: a dimming backdrop that takes the taps, the roots of the items
// (one kept inside the safe area), and the two location characters; the dedicated items of the
// tutorials and the no-ads question are prefabs loaded on first use.
#include <string>

#include "engine/core/GameObject.h"
#include "meta/narratives/ENarrativeType.h"

namespace Vantor::Narratives {

class UINarrativeScreenPrefab {
public:
    static constexpr const char* Path = "Screens/UINarrativeScreen";
    static constexpr int SortingOrder = 800;

    // Registers the screen and the dedicated items (once).
    static void Register();
    // The screen under `parent`, or as a scene root with its own canvas when there is none.
    static engine::GameObject* Build(engine::Transform* parent);

    // The asset paths of a type's dedicated message and question items.
    static std::string NarrativePath(ENarrativeType type);
    static std::string QuestionNarrativePath(ENarrativeType type);
};

}  // namespace Vantor::Narratives
