/*
 * Holds one reward as a list of text steps with an index to the current one, and fills it from
 * JSON. Count and Reward read the same step, one as a number and one as text, and Upgrade moves
 * the index for both. The numbers are parsed once and cached until the steps are replaced.
 */
#include "meta/luckywheel/LuckyWheelItemModel.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace Vantor::Screens::LuckyWheel {

namespace {

int ReadInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12x", " 12", an
    // empty text and an overflow give 0.
    return ec == std::errc() && ptr == end ? value : 0;
}

// Reward returns a reference, so its empty answer needs an object that outlives the call.
const std::string Empty;

}  // namespace

LuckyWheelItemModel::LuckyWheelItemModel(ELuckyWheelItemType type, int probability, std::vector<std::string> rewards)
    : _type(type), _probability(probability), _rewards(std::move(rewards)) {}

void LuckyWheelItemModel::SetRewards(std::vector<std::string> rewards) {
    _rewards = std::move(rewards);
    // The cached numbers and the index belong to the old steps, so both start over.
    _counts.clear();
    _countsRead = false;
    _currentCountId = 0;
}

int LuckyWheelItemModel::Count() const {
    if (!_countsRead) {
        _counts.clear();
        for (const auto& text : _rewards) _counts.push_back(ReadInt(text));
        _countsRead = true;
    }
    const auto index = static_cast<size_t>(_currentCountId);
    return index < _counts.size() ? _counts[index] : 0;
}

const std::string& LuckyWheelItemModel::Reward() const {
    const auto index = static_cast<size_t>(_currentCountId);
    return index < _rewards.size() ? _rewards[index] : Empty;
}

// Adding 1 on the left avoids size() - 1, which would wrap round to a huge value for an empty
// list.
bool LuckyWheelItemModel::CanUpgrade() const { return static_cast<size_t>(_currentCountId) + 1 < _rewards.size(); }

void LuckyWheelItemModel::Upgrade() {
    if (CanUpgrade()) ++_currentCountId;
}

void from_json(const nlohmann::json& json, LuckyWheelItemModel& item) {
    // Starts from defaults, so absent fields, or a value that is no object, leave type None,
    // probability 0 and no steps.
    item = LuckyWheelItemModel();
    if (!json.is_object()) return;
    if (const auto type = json.find("type"); type != json.end()) {
        ELuckyWheelItemType value = ELuckyWheelItemType::None;
        if (type->is_string()) {
            EnumTable(value).ParseNameOrNumber(type->get<std::string>(), value);
        } else if (type->is_number_integer()) {
            value = static_cast<ELuckyWheelItemType>(type->get<int>());
        }
        item.SetType(value);
    }
    if (const auto probability = json.find("probability"); probability != json.end()) {
        if (probability->is_number()) item.SetProbability(probability->get<int>());
        else if (probability->is_string()) item.SetProbability(ReadInt(probability->get<std::string>()));
    }
    if (const auto level = json.find("min_level"); level != json.end() && level->is_string())
        item.SetMinLevel(level->get<std::string>());
    std::vector<std::string> rewards;
    // Entries that are not strings are kept as their JSON text, so the number 50 becomes "50" and
    // Count can still read it.
    if (const auto list = json.find("rewards"); list != json.end() && list->is_array())
        for (const auto& entry : *list) rewards.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
    item.SetRewards(std::move(rewards));
}

}  // namespace Vantor::Screens::LuckyWheel
