#pragma once
#include <functional>
#include <string_view>
#include <vector>
#include "foundation/EPlayerPrefsKey.h"
#include "puzzle/ELocationType.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LocationItem.h"

namespace Vantor::Words {

class LocationsContainer;

// The registry of the locations of one location type in the current language: the current
// level, the first playable level, next and previous levels, completion and progress jumps.
class LevelsManager {
public:
    using Locations = std::vector<LocationItemPtr>;

    LevelsManager() = default;
    virtual ~LevelsManager() = default;
    LevelsManager(const LevelsManager&) = delete;
    LevelsManager& operator=(const LevelsManager&) = delete;

    LevelItemPtr CurrentLevel;

    virtual int FirstGameLocation() const = 0;
    virtual EPlayerPrefsKey LastSavedLevelPrefsKey() const = 0;
    virtual ELocationType LocationType() const = 0;

    virtual void Initialize(bool force, const std::function<void()>& callback);
    virtual LocationItemPtr GetPreviousLocation(const LocationItemPtr& location) const;
    virtual LevelItemPtr GetFirstGameLevelItem() const;
    virtual LevelItemPtr GetLastGameLevelItem() const;
    virtual LevelItemPtr GetFirstAvailableLevelItem() const;
    // Whether the levels could not all be read: no locations config, or a level file it lists
    // missing, unreadable or empty.
    bool LevelsMissing() const;
    virtual LocationItemPtr GetLocation(int locationIndex) const;
    virtual void SetCurrentLevel(const LevelItemPtr& level);
    virtual void ReadLocationsStates();
    // Indexes past the last location or level give the last one.
    virtual LevelItemPtr GetLevelItem(std::string_view levelValue) const;
    virtual LevelItemPtr GetLevelItem(int levelUID) const;
    virtual LevelItemPtr GetLevelItem(int locationIndex, int levelIndex) const;
    virtual void FixLastLevel();
    virtual bool IsLevelTheFirstInGame(const LevelItemPtr& level) const;
    virtual bool IsTheFirstLocation(int locationIndex) const;
    virtual bool IsLevelTheLastInGame(const LevelItemPtr& level) const;
    virtual bool IsTheLastLocation(int locationIndex) const;
    virtual void SetLevelAsCompleted(const LevelItemPtr& level);
    virtual LevelItemPtr GetNextLevelItem(const LevelItemPtr& level) const;
    virtual LevelItemPtr GetPreviousLevelItem(const LevelItemPtr& level) const;
    virtual void OpenAllLevels();
    virtual void OpenLevels(int locationId, int levelId, bool saveAsCurrent);
    virtual void CloseAllLevels();

    // The container of this manager's location type, or none.
    LocationsContainer* GetLocationsContainer() const;
    // The container's locations in the current language; empty without a container.
    const Locations& GetLocations() const;
    int LocationsCount() const;
    LocationItemPtr CurrentLocation() const;
    ELocationType CurrentLocationType() const;
    void CheckCurrentLevel();
    int LoadCurrentLevelUID() const;
    void SaveCurrentLevel(const LevelItemPtr& level);
    LevelItemPtr LoadCurrentLevel() const;
    void DeleteCurrentLevel();

private:
    void SetAllStates(ELevelState state);
};

}  // namespace Vantor::Words
