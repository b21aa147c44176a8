#pragma once
// One reward item of the lucky wheel: its sector type, its weight in the draw and its steps (coin,
// spin or booster counts, or reward ids of the balance tables for a chest). Coin items step up
// after each win; the current step starts at the first.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "meta/luckywheel/ELuckyWheelItemType.h"

namespace Vantor::Screens::LuckyWheel {

class LuckyWheelItemModel {
public:
    LuckyWheelItemModel() = default;
    LuckyWheelItemModel(ELuckyWheelItemType type, int probability, std::vector<std::string> rewards);

    ELuckyWheelItemType Type() const { return _type; }
    void SetType(ELuckyWheelItemType type) { _type = type; }
    int Probability() const { return _probability; }
    void SetProbability(int value) { _probability = value; }
    const std::string& MinLevel() const { return _minLevel; }
    void SetMinLevel(std::string value) { _minLevel = std::move(value); }
    const std::vector<std::string>& Rewards() const { return _rewards; }
    void SetRewards(std::vector<std::string> rewards);

    // The integer of the current step (0 for a text that is not one, or without steps).
    int Count() const;
    // The text of the current step; empty without steps.
    const std::string& Reward() const;
    // The current step is not the last.
    bool CanUpgrade() const;
    // Moves to the next step; nothing on the last.
    void Upgrade();
    int CurrentCountId() const { return _currentCountId; }

private:
    ELuckyWheelItemType _type = ELuckyWheelItemType::None;
    int _probability = 0;
    std::string _minLevel = "1_1";
    std::vector<std::string> _rewards;
    int _currentCountId = 0;
    mutable std::vector<int> _counts;  // the steps read as integers, on first use
    mutable bool _countsRead = false;
};

using LuckyWheelItemModelPtr = std::shared_ptr<LuckyWheelItemModel>;

void from_json(const nlohmann::json& json, LuckyWheelItemModel& item);

}  // namespace Vantor::Screens::LuckyWheel
