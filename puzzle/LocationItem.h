#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "foundation/ELanguage.h"
#include "puzzle/ELevelState.h"
#include "puzzle/ELocationType.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LocationStateModel.h"

namespace Vantor::Words {

// One level file: an ordered list of levels with a language, a balance id, a location index
// and a location type, plus the player's progress in it. Always held by a shared pointer.
class LocationItem : public std::enable_shared_from_this<LocationItem> {
public:
    LocationItem() = default;
    virtual ~LocationItem() = default;
    LocationItem(const LocationItem&) = delete;
    LocationItem& operator=(const LocationItem&) = delete;

    ELanguage Language() const { return _language; }
    const std::string& Balance() const { return _balance; }
    int LocationIndex() const { return _locationIndex; }
    ELocationType LocationType() const { return _locationType; }
    ELevelState LocationState() const { return _locationState; }
    const std::vector<LevelItemPtr>& Levels() const { return _levels; }

    virtual int LevelsCount() const { return _levelsCount; }
    virtual void SetLevelsCount(int count) { _levelsCount = count; }
    virtual void SetLocationItem(ELanguage language, std::string balance, int locationIndex,
                                 std::vector<LevelItemPtr> levels, ELocationType locationType);
    // Replaces the levels, sorted by level index.
    virtual void SetLevels(std::vector<LevelItemPtr> levels);

    int CompletedLevels() const;
    float GetProgress() const;
    int GetEarnedCoins() const;

    // Offers a level of this location: the list entry with the same uid takes its state (a
    // completed entry stays completed). The entry object itself is kept.
    bool SetLevelItem(const LevelItemPtr& level);
    // None for a position outside the list.
    LevelItemPtr GetLevelItem(int position, bool safeCheck) const;
    LevelItemPtr GetLevelItemByIndex(int levelIndex) const;
    LevelItemPtr GetFirstLevelItem() const;
    LevelItemPtr GetLastLevelItem() const;
    LevelItemPtr GetFirstAvailableLevelItem() const;

    void SetState(ELevelState state, bool saveState);
    LocationStateModel GetSerializedState() const;
    void SaveProgress();
    void SaveState() { SaveProgress(); }
    std::optional<std::string> LoadProgress() const;
    void ReadLocationState(const std::optional<std::string>& text);
    void ReadLocationState(const LocationStateModel& model);
    void GenerateLocationState();
    void GenerateLevelsState();
    void RestartProgress(bool levels, bool save);
    void DeleteProgress();

    bool MarkAsCompleted() const;
    void SetMarkAsCompleted(bool completed);
    int CoinsByLocation();
    void SetCoinsByLocation(int coins);

    // Reads a level file; the levels keep file order and get this location as owner.
    // Throws JsonReadError (or the JSON parser's error) on a malformed text.
    static LocationItemPtr FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;

private:
    void SetAllLevels(ELevelState state);

    ELanguage _language = ELanguage::None;
    std::string _balance;
    int _locationIndex = 0;
    std::vector<LevelItemPtr> _levels;
    ELocationType _locationType = ELocationType::Simple;
    ELevelState _locationState = ELevelState::Locked;
    int _levelsCount = 0;
    int _coinsByLocation = -1;
};

}  // namespace Vantor::Words
