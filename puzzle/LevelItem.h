#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "puzzle/ELevelState.h"
#include "puzzle/ELevelType.h"

namespace Vantor::Words {

class LocationItem;
class LevelItem;
class LevelItemModel;
using LevelItemPtr = std::shared_ptr<LevelItem>;
using LocationItemPtr = std::shared_ptr<LocationItem>;

// A level position: (location index, level index).
using LevelPosition = std::pair<int, int>;

// One puzzle: the letters of the wheel, the words of the grid, the extra words, its table style,
// an optional crossword seed, mode parameters and a coin reward.
class LevelItem {
public:
    int LocationIndex = 0;
    int LevelUID = 0;
    int LevelIndex = 0;
    int Gold = 0;
    std::string RewardId;
    ELevelType TableStyle = ELevelType::None;
    std::vector<char32_t> Letters;
    std::vector<std::u32string> Words;
    std::vector<std::u32string> ExtraWords;
    std::optional<int> Seed;
    std::vector<std::string> Params;

    LevelItem() = default;
    // A level made from a level-sheet row; `levelIndex` wins over the row's own index.
    LevelItem(int levelIndex, const LevelItemModel& row);
    virtual ~LevelItem() = default;

    virtual bool Equals(const LevelItem* other) const;
    virtual bool Equals(std::string_view levelId) const;
    bool Equals(LevelPosition position) const;
    // Whether the level stands at the end (start) of its location's list.
    virtual bool IsTheLastInLocation() const;
    virtual bool IsTheFirstInLocation() const;
    // At least one word and one letter.
    virtual bool IsValid() const;

    ELevelState State() const { return _state; }
    // With saveState the owning location saves its progress.
    void SetState(ELevelState state, bool saveState);
    bool IsCompleted() const { return _state == ELevelState::Completed; }

    LocationItemPtr LevelLocation() const { return _locationItem.lock(); }
    void SetLocation(const LocationItemPtr& location) { _locationItem = location; }

    // Reads a level object of a level file or of the stored current level. Missing keys keep
    // their defaults; enums may be numbers or names. Throws JsonReadError on a value of the
    // wrong kind.
    static LevelItemPtr FromJson(const nlohmann::json& json);
    // The stored form: the level keys plus "IsValid", enums as numbers, no state.
    nlohmann::ordered_json ToJson() const;

private:
    ELevelState _state = ELevelState::Locked;
    std::weak_ptr<LocationItem> _locationItem;
};

}  // namespace Vantor::Words
