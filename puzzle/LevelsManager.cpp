/*
 * Finds, orders and changes the levels held by one locations container, and keeps the current
 * level in player prefs as a UID and a JSON copy. Initialize drives the start: it loads the
 * locations, restores their saved states, picks the first unfinished level, then rewrites the
 * states around it and merges in the stored level. Later moves step through LocationIndex and
 * LevelIndex by one, so a gap in the indexes looks like an end. SetCurrentLevel also passes the
 * level to CrossSceneController. Without a container the lookups work on an empty list and give
 * null.
 */
#include "puzzle/LevelsManager.h"
#include <fmt/format.h>
#include "engine/core/Debug.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/LocationsContainer.h"
#include "shell/CrossSceneController.h"
#include "shell/LevelsMapConfigs.h"

namespace Vantor::Words {

namespace {
// Has static lifetime because GetLocations returns a reference, which must stay valid when there
// is no container.
const LevelsManager::Locations kNoLocations;
}  // namespace

LocationsContainer* LevelsManager::GetLocationsContainer() const {
    LocationsConfigs* configs = LocationsConfigs::Instance();
    return configs ? configs->GetLocationContainer(LocationType()) : nullptr;
}

const LevelsManager::Locations& LevelsManager::GetLocations() const {
    LocationsContainer* container = GetLocationsContainer();
    return container ? container->GetLocations() : kNoLocations;
}

int LevelsManager::LocationsCount() const { return static_cast<int>(GetLocations().size()); }

// The first game location is the fallback only while no level is set; a level without a location
// gives null.
LocationItemPtr LevelsManager::CurrentLocation() const {
    if (CurrentLevel) return CurrentLevel->LevelLocation();
    return GetLocation(FirstGameLocation());
}

ELocationType LevelsManager::CurrentLocationType() const {
    const auto location = CurrentLocation();
    return location ? location->LocationType() : ELocationType::None;
}

void LevelsManager::Initialize(bool force, const std::function<void()>& callback) {
    LocationsContainer* container = GetLocationsContainer();
    if (container && (force || !container->HasLocations())) container->Initialize();
    // Must come before the search for the first available level, which depends on the restored
    // completion states.
    ReadLocationsStates();
    CurrentLevel = GetFirstAvailableLevelItem();
    // Null means that no location has a level left to offer. Play then starts at the first level,
    // as it does after a forced load. FixLastLevel makes its own search and ignores CurrentLevel,
    // so a forced start does not lock the progress already made.
    if (!CurrentLevel || force) CurrentLevel = GetFirstGameLevelItem();
    FixLastLevel();
    CheckCurrentLevel();
    if (callback) callback();
}

LocationItemPtr LevelsManager::GetPreviousLocation(const LocationItemPtr& location) const {
    return location ? GetLocation(location->LocationIndex() - 1) : nullptr;
}

LevelItemPtr LevelsManager::GetFirstGameLevelItem() const {
    const auto location = GetLocation(FirstGameLocation());
    return location ? location->GetFirstLevelItem() : nullptr;
}

LevelItemPtr LevelsManager::GetLastGameLevelItem() const {
    const auto& locations = GetLocations();
    return locations.empty() ? nullptr : locations.back()->GetLastLevelItem();
}

// A location whose levels are all completed while its own state is not still offers its last
// level, so the search can stop there before it reaches later locations.
LevelItemPtr LevelsManager::GetFirstAvailableLevelItem() const {
    for (const auto& location : GetLocations())
        if (auto level = location->GetFirstAvailableLevelItem()) return level;
    return nullptr;
}

bool LevelsManager::LevelsMissing() const {
    const LocationsContainer* container = GetLocationsContainer();
    return !container || !container->HasLocations() || !container->MissingFiles().empty();
}

LocationItemPtr LevelsManager::GetLocation(int locationIndex) const {
    for (const auto& location : GetLocations())
        if (location->LocationIndex() == locationIndex) return location;
    return nullptr;
}

void LevelsManager::SetCurrentLevel(const LevelItemPtr& level) {
    CurrentLevel = level;
    CrossSceneController::SetLevelItem(level);
    if (!level) {
        CrossSceneController::SetLocationConfig(nullptr);
        return;
    }
    CrossSceneController::SetLocationConfig(Screens::LevelsMap::LevelsMapConfigs::GetItemConfig(level));
    engine::Debug::Log(fmt::format("LevelsManager -> SetCurrentLevel -> levelItem = '{}'",
                                   LevelItemExtensions::LevelIndexString(*level)));
    // A completed level can be replayed as the current one: it keeps its Completed state and does
    // not replace the stored level.
    if (level->IsCompleted()) return;
    level->SetState(ELevelState::Current, false);
    // When this UID is stored already, the JSON saved earlier stays as it is.
    if (LoadCurrentLevelUID() != level->LevelUID) SaveCurrentLevel(level);
}

void LevelsManager::ReadLocationsStates() {
    // This read can also write: a location whose progress is absent, empty or unreadable is locked
    // and saved again.
    for (const auto& location : GetLocations()) location->ReadLocationState(location->LoadProgress());
}

LevelItemPtr LevelsManager::GetLevelItem(std::string_view levelValue) const {
    const auto [location, level] = LevelItemExtensions::ParseLevelIndexString(levelValue);
    return GetLevelItem(location, level);
}

LevelItemPtr LevelsManager::GetLevelItem(int levelUID) const {
    for (const auto& location : GetLocations()) {
        const auto last = location->GetLastLevelItem();
        // Relies on the last level having the highest UID of its location, so that a whole
        // location can be skipped. With last UIDs of 20 and 40, a search for 25 skips the first
        // location and scans the second.
        if (!last || last->LevelUID < levelUID) continue;
        if (last->LevelUID == levelUID) return last;
        for (const auto& level : location->Levels())
            if (level->LevelUID == levelUID) return level;
    }
    return nullptr;
}

LevelItemPtr LevelsManager::GetLevelItem(int locationIndex, int levelIndex) const {
    const auto& locations = GetLocations();
    if (locations.empty()) {
        engine::Debug::LogError("LevelsManager -> GetLevelItem -> ReadCurrentLevel: _locationLevels is bad");
        return nullptr;
    }
    // Compares the count with an index, as for indexes that run from 1 without gaps. With 5
    // locations, 6 gives the last one and 5 is looked up. Low values are not clamped: an index
    // below the first location gives null. The level index is treated the same way below.
    const auto location = LocationsCount() < locationIndex ? locations.back() : GetLocation(locationIndex);
    if (!location) return nullptr;
    return location->LevelsCount() < levelIndex ? location->GetLastLevelItem() : location->GetLevelItemByIndex(levelIndex);
}

// Derives the states from the first available level alone. If that is level 3 of location 2,
// location 1 and levels 1 and 2 become Completed, level 3 and location 2 Current, and the levels
// after it Locked, including those of location 3. If there is none, everything becomes Completed.
// The locations must be listed in rising index order, since levels met before the first available
// one count as completed.
void LevelsManager::FixLastLevel() {
    const auto first = GetFirstAvailableLevelItem();
    bool afterFirst = false;
    for (const auto& location : GetLocations()) {
        if (!first || location->LocationIndex() < first->LocationIndex) {
            for (const auto& level : location->Levels()) level->SetState(ELevelState::Completed, false);
            location->SetState(ELevelState::Completed, false);
            continue;
        }
        for (const auto& level : location->Levels()) {
            // Comparing pointers is enough, because the first available level was taken from these
            // same lists.
            if (level == first) {
                level->SetState(ELevelState::Current, false);
                location->SetState(ELevelState::Current, false);
                afterFirst = true;
            } else if (afterFirst) {
                // The flag stays set across locations, so the levels of later locations are locked
                // too; the state of those locations themselves is left alone.
                level->SetState(ELevelState::Locked, false);
            } else {
                level->SetState(ELevelState::Completed, false);
            }
        }
    }
}

bool LevelsManager::IsLevelTheFirstInGame(const LevelItemPtr& level) const {
    return level && IsTheFirstLocation(level->LocationIndex) && level->IsTheFirstInLocation();
}

// Asks only whether a location with the index just below exists; the given index itself is not
// looked up. IsTheLastLocation does the same one step up.
bool LevelsManager::IsTheFirstLocation(int locationIndex) const { return !GetLocation(locationIndex - 1); }

bool LevelsManager::IsLevelTheLastInGame(const LevelItemPtr& level) const {
    return level && IsTheLastLocation(level->LocationIndex) && level->IsTheLastInLocation();
}

bool LevelsManager::IsTheLastLocation(int locationIndex) const { return !GetLocation(locationIndex + 1); }

void LevelsManager::SetLevelAsCompleted(const LevelItemPtr& level) {
    if (!level) return;
    level->SetState(ELevelState::Completed, true);
    engine::Debug::LogWarning(fmt::format("LevelsManager -> SetLevelAsCompleted -> levelItem = '{}'",
                                          LevelItemExtensions::LevelIndexString(*level)));
    // Completing the last level completes the location, whatever the states of the levels before
    // it.
    if (!level->IsTheLastInLocation()) return;
    if (const auto location = level->LevelLocation()) location->SetState(ELevelState::Completed, true);
}

// Within a location the next level must have exactly the following LevelIndex, or the result is
// null. After the last level comes the first level of the next location, and after the last level
// of the game comes null.
LevelItemPtr LevelsManager::GetNextLevelItem(const LevelItemPtr& level) const {
    if (!level) return nullptr;
    if (!level->IsTheLastInLocation()) {
        const auto location = level->LevelLocation();
        return location ? location->GetLevelItemByIndex(level->LevelIndex + 1) : nullptr;
    }
    if (IsLevelTheLastInGame(level)) return nullptr;
    const auto next = GetLocation(level->LocationIndex + 1);
    return next ? next->GetFirstLevelItem() : nullptr;
}

LevelItemPtr LevelsManager::GetPreviousLevelItem(const LevelItemPtr& level) const {
    if (!level) return nullptr;
    if (!level->IsTheFirstInLocation()) {
        const auto location = level->LevelLocation();
        return location ? location->GetLevelItemByIndex(level->LevelIndex - 1) : nullptr;
    }
    if (IsLevelTheFirstInGame(level)) return nullptr;
    // Stepping back over a boundary lands on the last level of the previous location, not its
    // first.
    const auto previous = GetLocation(level->LocationIndex - 1);
    return previous ? previous->GetLastLevelItem() : nullptr;
}

void LevelsManager::SetAllStates(ELevelState state) {
    for (const auto& location : GetLocations()) {
        location->SetState(state, true);
        for (const auto& level : location->Levels()) level->SetState(state, false);
        // The save made by SetState above ran before the levels changed, so their new states need
        // this later one.
        location->SaveState();
    }
}

void LevelsManager::OpenAllLevels() { SetAllStates(ELevelState::Completed); }

void LevelsManager::CloseAllLevels() { SetAllStates(ELevelState::Locked); }

// With location 3 and level 5, locations 1 and 2 are completed, as are levels 1 to 4 of location
// 3, and level 5 becomes Current. Levels from 6 on and later locations keep the states they had.
// CurrentLevel and the level stored by SaveCurrentLevel are not changed.
void LevelsManager::OpenLevels(int locationId, int levelId, bool saveAsCurrent) {
    if (saveAsCurrent)
        PlayerPrefsManager::SetString(LastSavedLevelPrefsKey(), LevelItemExtensions::LevelIndexString(locationId, levelId),
                                      true, true);
    for (const auto& location : GetLocations()) {
        if (location->LocationIndex() < locationId) {
            location->SetState(ELevelState::Completed, false);
            for (const auto& level : location->Levels()) level->SetState(ELevelState::Completed, false);
            location->SetMarkAsCompleted(true);
        } else if (location->LocationIndex() == locationId) {
            location->SetState(ELevelState::Current, false);
            for (const auto& level : location->Levels()) {
                if (level->LevelIndex < levelId)
                    level->SetState(ELevelState::Completed, false);
                else if (level->LevelIndex == levelId)
                    level->SetState(ELevelState::Current, false);
            }
        }
        location->SaveState();
    }
}

void LevelsManager::CheckCurrentLevel() {
    const auto stored = LoadCurrentLevel();
    if (!stored) return;
    const auto location = GetLocation(stored->LocationIndex);
    if (!location) {
        // The stored level names a location that is not in the list, so both of its keys are
        // dropped.
        DeleteCurrentLevel();
        return;
    }
    stored->SetState(ELevelState::Current, false);
    // The stored level is a separate object parsed from JSON. Only its state reaches the listed
    // level with the same UID, and only if that one is not completed. As this runs after
    // FixLastLevel, it can turn a locked level Current.
    location->SetLevelItem(stored);
}

int LevelsManager::LoadCurrentLevelUID() const {
    // The result -1 stands for nothing stored; it differs from a real level's UID, so
    // SetCurrentLevel then saves.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_id, {}, true)) return -1;
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::current_level_id, -1, true);
}

void LevelsManager::SaveCurrentLevel(const LevelItemPtr& level) {
    if (!level) return;
    engine::Debug::Log(fmt::format("LevelsManager -> SaveCurrentLevel -> LevelUID = '{}'", level->LevelUID));
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_id, level->LevelUID, true, false);
    PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level, level->ToJson().dump(), true, false);
    // One save covers both keys, which belong together: LoadCurrentLevel gives null if either is
    // absent.
    PlayerPrefsManager::Save();
}

LevelItemPtr LevelsManager::LoadCurrentLevel() const {
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_id, {}, true) ||
        !PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level, {}, true))
        return nullptr;
    const std::string text = PlayerPrefsManager::GetString(EPlayerPrefsKey::current_level, std::string(), true);
    if (text.empty()) return nullptr;
    // Text that cannot be parsed is logged and treated as no stored level, so a damaged entry does
    // not stop Initialize.
    try {
        return LevelItem::FromJson(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return nullptr;
    }
}

void LevelsManager::DeleteCurrentLevel() {
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_id, {}, true, true);
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level, {}, true, true);
}

}  // namespace Vantor::Words
