/*
 * Applies the current language at start and again whenever OnChangeLocalization is called.
 */
#include "foundation/GameObjectLocalization.h"

#include "foundation/LocalizationManager.h"

namespace Vantor {

void GameObjectLocalization::Start() { OnChangeLocalization(); }

void GameObjectLocalization::OnChangeLocalization() { SetLocalization(LocalizationManager::CurrentLanguage()); }

void GameObjectLocalization::SetLocalization(ELanguage language) {
    // Empty references are skipped; a language without an entry hides every object.
    for (auto& [objectLanguage, object] : _gameObjects)
        if (object) object->SetActive(objectLanguage == language);
}

}  // namespace Vantor
