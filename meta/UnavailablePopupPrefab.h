#pragma once
// A popup for a window of the game that is not built yet: its title, a short note that it is not
// open yet and an OK button that closes it. `Create<T>` makes one as a scene root with its own
// canvas, so `T::Instance()` always finds a window to show.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/IPopupScreen.h"

namespace Vantor {

class UnavailablePopupPrefab {
public:
    static constexpr int SortingOrder = 700;
    // Localisation key of the note.
    static constexpr const char* MessageKey = "Message_Feature_Unavailable";

    // Builds the window under `parent` (a new scene root when none), wires `popup` to it and
    // activates it.
    static void Build(engine::GameObject* root, UI::IPopupScreen* popup, const std::string& titleKey);

    template <typename T>
    static T* Create(const std::string& titleKey, engine::Transform* parent = nullptr) {
        if (engine::Engine::IsStopping()) return nullptr;
        auto* root = engine::GameObject::CreateUI(titleKey, parent);
        root->SetActive(false);
        T* popup = root->AddComponent<T>();
        Build(root, popup, titleKey);
        return popup;
    }
};

}  // namespace Vantor
