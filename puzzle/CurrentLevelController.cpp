/*
 * Saves and restores the progress of the level being played. The state text sits under one key
 * shared by all levels, and the last-saved id, kept per location type, tells which level it
 * belongs to. Saving therefore writes both, and loading compares the id before it returns the
 * text.
 */
#include "puzzle/CurrentLevelController.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/FreeGameLevelsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelManagers.h"
#include "puzzle/LocationItem.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/CloudSaveManager.h"

namespace Vantor::Words {

namespace {
constexpr const char* kNoLevel = "0_0";

// A null level, or one without a location, is treated as Simple.
ELocationType TypeOf(const LevelItem* level) {
    const auto location = level ? level->LevelLocation() : nullptr;
    return location ? location->LocationType() : ELocationType::Simple;
}

// The last-saved key of the manager of the level's location type.
EPlayerPrefsKey LastSavedKey(const LevelItem* level) {
    const ELocationType type = TypeOf(level);
    // The manager's own key comes first; the fixed keys serve when no manager exists for the type.
    if (LevelsManager* manager = LevelManagers::GetLevelManager(type)) return manager->LastSavedLevelPrefsKey();
    return type == ELocationType::FreeGame ? FreeGameLevelsManager::LastSavedKey : SimpleLevelsManager::LastSavedKey;
}
}  // namespace

bool CurrentLevelController::IsLastSavedLevelEqualTo(const LevelItem* level) {
    return LevelItemExtensions::Equals(level, PlayerPrefsManager::GetString(LastSavedKey(level), kNoLevel, true));
}

std::string CurrentLevelController::LoadLevelState(const LevelItem* level) {
    // Without this check a level would be given the words state of a different one.
    if (!IsLastSavedLevelEqualTo(level)) return std::string();
    return PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level_state, std::string(), true);
}

void CurrentLevelController::SaveLevelState(const LevelItem* level, const std::string& state) {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::last_saved_level_state, state, true, true);
    // An empty state means a fresh start, so the level's elapsed time goes back to zero with it.
    if (state.empty()) PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 0, true, true);
    SaveLastSavedLevel(level);
}

void CurrentLevelController::SaveLastSavedLevel(const LevelItem* level) {
    if (!level) return;
    PlayerPrefsManager::SetString(LastSavedKey(level), LevelItemExtensions::LevelIndexString(*level), true, true);
    // Only levels of Simple locations trigger a cloud save; for other types the id is just stored
    // in the preferences.
    if (TypeOf(level) == ELocationType::Simple)
        CloudSaves::CloudSaveManager::Instance().SaveGame(*LevelManagers::SimpleLevelsManager());
}

// The last-saved id stays, so the level still compares as the last saved one but loads an empty
// state.
void CurrentLevelController::DeleteLevelState() {
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::last_saved_level_state, {}, true, true);
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_time, {}, true, true);
}

}  // namespace Vantor::Words
