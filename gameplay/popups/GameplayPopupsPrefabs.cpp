/*
 * Gathers the setup of the gameplay popups into two steps, templates first and then scene
 * wrappers. A popup needs an entry in both lists, since its wrapper builds from a registered
 * template. The chest popup is the one guarded entry in each step, because it may already be
 * present when these calls run.
 */
#include "gameplay/popups/GameplayPopupsPrefabs.h"

#include "engine/core/Prefabs.h"
#include "gameplay/popups/GameFailedUIPrefab.h"
#include "gameplay/popups/ScreenSharingUIPrefab.h"
#include "gameplay/popups/UIExtraWordsSceenPrefab.h"
#include "gameplay/popups/UIFinishScreenPrefab.h"
#include "gameplay/popups/UIRateUsScreenPrefab.h"
#include "gameplay/popups/UIWordsDictionaryScreenPrefab.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/UIChestOpenScreenPrefab.h"

namespace Vantor::Words {

void GameplayPopupsPrefabs::Register() {
    UIFinishScreenPrefab::Register();
    GameFailedUIPrefab::Register();
    UIExtraWordsSceenPrefab::Register();
    UIRateUsScreenPrefab::Register();
    ScreenSharingUIPrefab::Register();
    UIWordsDictionaryScreenPrefab::Register();
    // Skipped when a template already sits under this path, so an earlier registration of the
    // chest popup is kept.
    if (!engine::Prefabs::Has(UIChestOpenScreenPrefab::Path)) UIChestOpenScreenPrefab::Register();
}

// The wrappers go under one parent, and the chest wrapper is added only if no chest screen
// instance exists yet.
void GameplayPopupsPrefabs::BuildWrappers(engine::Transform* parent) {
    UIFinishScreenPrefab::BuildWrapper(parent);
    GameFailedUIPrefab::BuildWrapper(parent);
    UIExtraWordsSceenPrefab::BuildWrapper(parent);
    UIRateUsScreenPrefab::BuildWrapper(parent);
    ScreenSharingUIPrefab::BuildWrapper(parent);
    UIWordsDictionaryScreenPrefab::BuildWrapper(parent);
    // The chest popup opened from the finish screen and the extra-words popup, above them.
    if (!UIChestOpenScreen::Instance()) UIChestOpenScreenPrefab::BuildWrapper(parent);
}

}  // namespace Vantor::Words
