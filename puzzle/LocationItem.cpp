/*
 * Holds the levels of one location with their progress, and moves that progress between memory and
 * player prefs. The pref keys end in the location index, so state, completed mark and coins are
 * stored separately for each index. SaveProgress writes the snapshot made by GetSerializedState,
 * and ReadLocationState applies such a snapshot to the levels. List order matters, because the
 * first, last and first available lookups go by position. ToJson and FromJson carry the location's
 * identity and levels, but not its own state, mark or coins.
 */
#include "puzzle/LocationItem.h"
#include <algorithm>
#include <fmt/format.h>
#include "engine/core/Debug.h"
#include "foundation/EPlayerPrefsKey.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

namespace {
std::string Postfix(int locationIndex) { return std::to_string(locationIndex); }
}  // namespace

void LocationItem::SetLocationItem(ELanguage language, std::string balance, int locationIndex,
                                   std::vector<LevelItemPtr> levels, ELocationType locationType) {
    _language = language;
    _balance = std::move(balance);
    _locationIndex = locationIndex;
    _locationType = locationType;
    SetLevels(std::move(levels));
}

void LocationItem::SetLevels(std::vector<LevelItemPtr> levels) {
    // Nulls must go before the sort, whose comparison dereferences both entries, as do the loops
    // over the levels elsewhere.
    levels.erase(std::remove(levels.begin(), levels.end(), nullptr), levels.end());
    // A stable sort keeps levels with equal LevelIndex in the order given, and GetLevelItemByIndex
    // then finds the earlier one.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelItemPtr& a, const LevelItemPtr& b) { return a->LevelIndex < b->LevelIndex; });
    _levels = std::move(levels);
    SetLevelsCount(static_cast<int>(_levels.size()));
}

int LocationItem::CompletedLevels() const {
    return static_cast<int>(std::count_if(_levels.begin(), _levels.end(), [](const LevelItemPtr& l) { return l->IsCompleted(); }));
}

float LocationItem::GetProgress() const {
    // An empty location counts as no progress, which avoids dividing by zero; 3 completed levels
    // of 12 give 0.25.
    return LevelsCount() == 0 ? 0.0f : static_cast<float>(CompletedLevels()) / static_cast<float>(LevelsCount());
}

// Summed from the completed levels on each call, independently of the stored CoinsByLocation.
int LocationItem::GetEarnedCoins() const {
    int coins = 0;
    for (const auto& level : _levels)
        if (level->IsCompleted()) coins += level->Gold;
    return coins;
}

// Does not put the given object into the list. The listed level with the same UID takes over its
// state, unless it is completed already, so a finished level is not reopened. False means another
// location or an unknown UID.
bool LocationItem::SetLevelItem(const LevelItemPtr& level) {
    if (!level || level->LocationIndex != _locationIndex) return false;
    const auto it = std::find_if(_levels.begin(), _levels.end(),
                                 [&](const LevelItemPtr& entry) { return entry->LevelUID == level->LevelUID; });
    if (it == _levels.end()) return false;
    // This location must already be owned by a shared_ptr, or shared_from_this throws.
    level->SetLocation(shared_from_this());
    if (!(*it)->IsCompleted()) (*it)->SetState(level->State(), false);
    return true;
}

// The position counts from 0 in the list, while GetLevelItemByIndex matches LevelIndex. The range
// is checked whatever the second argument is.
LevelItemPtr LocationItem::GetLevelItem(int position, bool /*safeCheck*/) const {
    if (position < 0 || position >= static_cast<int>(_levels.size())) return nullptr;
    return _levels[static_cast<size_t>(position)];
}

LevelItemPtr LocationItem::GetLevelItemByIndex(int levelIndex) const {
    for (const auto& level : _levels)
        if (level->LevelIndex == levelIndex) return level;
    return nullptr;
}

LevelItemPtr LocationItem::GetFirstLevelItem() const { return _levels.empty() ? nullptr : _levels.front(); }

LevelItemPtr LocationItem::GetLastLevelItem() const { return _levels.empty() ? nullptr : _levels.back(); }

LevelItemPtr LocationItem::GetFirstAvailableLevelItem() const {
    for (const auto& level : _levels)
        if (!level->IsCompleted()) return level;
    // All levels are completed here. Until the location itself is Completed the last level is
    // still offered; an empty location gives null in both cases.
    return _locationState == ELevelState::Completed ? nullptr : GetLastLevelItem();
}

void LocationItem::SetState(ELevelState state, bool saveState) {
    engine::Debug::Log(fmt::format("LocationItem -> SetState -> LocationIndex = '{}' state = '{}'", _locationIndex,
                                   ToString(state)));
    _locationState = state;
    // Saving writes the states of all levels as well, so change them first if they belong in the
    // same save.
    if (saveState) SaveProgress();
}

LocationStateModel LocationItem::GetSerializedState() const {
    LocationStateModel model;
    model.LocationState = _locationState;
    model.LevelStates.reserve(_levels.size());
    // Each state is paired with its LevelIndex, so it can be restored by index even if positions
    // in the list change.
    for (const auto& level : _levels) model.LevelStates.emplace_back(level->LevelIndex, level->State());
    return model;
}

void LocationItem::SaveProgress() {
    engine::Debug::Log(fmt::format("LocationItem -> SaveProgress -> LocationIndex = {}", _locationIndex));
    PlayerPrefsManager::SetString(EPlayerPrefsKey::locations, Postfix(_locationIndex), GetSerializedState().ToJson(),
                                  true, true);
}

std::optional<std::string> LocationItem::LoadProgress() const {
    engine::Debug::Log(fmt::format("LocationItem -> LoadProgress -> LocationIndex = {}", _locationIndex));
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::locations, Postfix(_locationIndex), true)) return std::nullopt;
    return PlayerPrefsManager::GetString(EPlayerPrefsKey::locations, Postfix(_locationIndex), "", true);
}

void LocationItem::ReadLocationState(const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        try {
            ReadLocationState(LocationStateModel::FromJson(*text));
            return;
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(e.what());
        }
    }
    // Reached with absent, empty or unreadable text. The location starts again fully locked, and
    // that state replaces what was stored.
    _locationState = ELevelState::Locked;
    SetAllLevels(ELevelState::Locked);
    SaveProgress();
}

// Levels without a saved entry become Locked, and the first of duplicate entries wins. With 1
// Completed and 2 Current saved, a level 3 is Locked; if the saved location state is Completed,
// all three become Completed.
void LocationItem::ReadLocationState(const LocationStateModel& model) {
    for (const auto& level : _levels) {
        ELevelState state = ELevelState::Locked;
        for (const auto& [index, saved] : model.LevelStates)
            if (index == level->LevelIndex) {
                state = saved;
                break;
            }
        if (model.LocationState == ELevelState::Completed) state = ELevelState::Completed;
        level->SetState(state, false);
    }
    SetState(model.LocationState, false);
}

void LocationItem::SetAllLevels(ELevelState state) {
    for (const auto& level : _levels) level->SetState(state, false);
}

void LocationItem::GenerateLocationState() {
    _locationState = ELevelState::Locked;
    GenerateLevelsState();
}

void LocationItem::GenerateLevelsState() { SetAllLevels(ELevelState::Locked); }

// The location's own state is kept in either case. The reset comes before the save so that the
// locked levels are what gets stored.
void LocationItem::RestartProgress(bool levels, bool save) {
    if (levels) GenerateLevelsState();
    if (save) SaveProgress();
}

void LocationItem::DeleteProgress() {
    engine::Debug::Log(fmt::format("LocationItem -> DeleteProgress -> LocationIndex = {}", _locationIndex));
    SetState(ELevelState::Locked, true);
    SetMarkAsCompleted(false);
    SetCoinsByLocation(0);
    // Has to come after SetState, which writes this same key when asked to save. The levels in
    // memory keep their states.
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::locations, Postfix(_locationIndex), true, true);
}

bool LocationItem::MarkAsCompleted() const {
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::completed_location, Postfix(_locationIndex), false, true);
}

// Only true is stored; false is the absence of the key, which MarkAsCompleted reads back through
// its default.
void LocationItem::SetMarkAsCompleted(bool completed) {
    if (completed)
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::completed_location, Postfix(_locationIndex), true, true, true);
    else
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::completed_location, Postfix(_locationIndex), true, true);
}

int LocationItem::CoinsByLocation() {
    // A negative value means not read yet. SetCoinsByLocation keeps at least 0, so prefs are not
    // read again after it.
    if (_coinsByLocation < 0)
        _coinsByLocation = PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins_by_location, Postfix(_locationIndex), 0, true);
    return _coinsByLocation;
}

void LocationItem::SetCoinsByLocation(int coins) {
    _coinsByLocation = std::max(coins, 0);
    // Zero and below are stored by deleting the key: -5 is cached as 0, and a later read also
    // gives 0 by default.
    if (coins > 0)
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::coins_by_location, Postfix(_locationIndex), coins, true, true);
    else
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::coins_by_location, Postfix(_locationIndex), true, true);
}

LocationItemPtr LocationItem::FromJson(const nlohmann::json& json) {
    JsonFields::RequireObject(json, "a location");
    auto location = std::make_shared<LocationItem>();
    JsonFields::ReadEnum(json, "language", location->_language,
                         [](std::string_view name, ELanguage& out) { return EnumTable(ELanguage{}).ParseName(name, out, true); });
    JsonFields::Read(json, "balance", location->_balance);
    JsonFields::Read(json, "location_index", location->_locationIndex);
    JsonFields::ReadEnum(json, "location_type", location->_locationType, [](std::string_view name, ELocationType& out) {
        return EnumTable(ELocationType{}).ParseName(name, out, true);
    });
    if (const nlohmann::json* levels = JsonFields::Find(json, "levels"); levels && !levels->is_null()) {
        if (!levels->is_array()) JsonFields::Fail("levels", *levels, "an array");
        location->_levels.reserve(levels->size());
        // Null entries are skipped. The levels stay in the order of the JSON, without the sort of
        // SetLevels, so they need to be listed by rising LevelIndex for the first and last lookups
        // to fit.
        for (const auto& level : *levels)
            if (!level.is_null()) location->_levels.push_back(LevelItem::FromJson(level));
    }
    for (const auto& level : location->_levels) level->SetLocation(location);
    location->SetLevelsCount(static_cast<int>(location->_levels.size()));
    return location;
}

nlohmann::ordered_json LocationItem::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const auto& level : _levels) levels.push_back(level->ToJson());
    // The ordered type keeps the keys in the order they are assigned here.
    nlohmann::ordered_json json;
    json["language"] = static_cast<int>(_language);
    json["balance"] = _balance;
    json["location_index"] = _locationIndex;
    json["levels"] = std::move(levels);
    json["location_type"] = static_cast<int>(_locationType);
    return json;
}

}  // namespace Vantor::Words
