/*
 * Turns parsed JSON into reward rows through templates that serve both the sorted and the ordered
 * JSON type, so the public methods at the end only forward. ReadOf filters the array, ReadRowOf
 * builds one row, and Text, Style and Count each turn one value into its field type. A value of
 * the wrong type does not stop the reading: texts fall back to empty, and items that cannot be
 * counted are left out.
 */
#include "meta/RewardsConverter.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Vantor {

namespace {

using Words::EInventoryItem;

template <typename Json>
std::string Text(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->template get<std::string>() : std::string();
}

template <typename Json>
EChestStyle Style(const Json& row) {
    const auto it = row.find("style");
    if (it == row.end()) return EChestStyle::NONE;
    if (it->is_number_integer()) return static_cast<EChestStyle>(it->template get<int>());
    EChestStyle style = EChestStyle::NONE;
    if (it->is_string()) EnumTable(EChestStyle{}).ParseNameOrNumber(it->template get<std::string>(), style);
    return style;
}

// A fraction is cut towards zero, so 2.9 gives 2, and a string counts only if it holds a whole
// number. A result outside the int range, such as 3000000000, gives none instead of wrapping
// round.
template <typename Json>
std::optional<int> Count(const Json& value) {
    long long number = 0;
    if (value.is_number_integer()) {
        number = value.template get<long long>();
    } else if (value.is_number_float()) {
        number = static_cast<long long>(value.template get<double>());
    } else if (!value.is_string() || !EnumNames<EInventoryItem>::ParseWholeNumber(value.template get<std::string>(), number)) {
        return std::nullopt;
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

// The item names in ascending numeric order of their values.
const std::vector<EnumNames<EInventoryItem>::Entry>& ItemsByValue() {
    // Sorted once on first use and kept for all later rows.
    static const auto entries = [] {
        const auto table = EnumTable(EInventoryItem{}).Entries();
        std::vector<EnumNames<EInventoryItem>::Entry> sorted(table.begin(), table.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
        return sorted;
    }();
    return entries;
}

// The row must be an object, since key() throws on other JSON values; ReadOf checks this before
// calling.
template <typename Json>
RewardModelPtr ReadRowOf(const Json& row) {
    auto model = std::make_shared<RewardModel>(Text(row, "uid"), Text(row, "id"), Style(row));
    if (const auto it = row.find("active"); it != row.end() && it->is_boolean()) model->SetActive(it->template get<bool>());
    for (const auto& entry : ItemsByValue()) {
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (!EnumNames<EInventoryItem>::EqualsIgnoreCase(it.key(), entry.name)) continue;
            // The search ends at the first matching key even when its value cannot be counted;
            // another spelling is then not tried.
            if (const auto count = Count(it.value())) model->RewardItems.emplace_back(entry.value, *count);
            break;
        }
    }
    return model;
}

template <typename Json>
std::vector<RewardModelPtr> ReadOf(const Json& token) {
    std::vector<RewardModelPtr> rows;
    if (!token.is_array()) return rows;
    for (const auto& element : token)
        if (element.is_object()) rows.push_back(ReadRowOf(element));
    return rows;
}

}  // namespace

RewardModelPtr RewardsConverter::ReadRow(const nlohmann::json& row) { return ReadRowOf(row); }
RewardModelPtr RewardsConverter::ReadRow(const nlohmann::ordered_json& row) { return ReadRowOf(row); }
std::vector<RewardModelPtr> RewardsConverter::Read(const nlohmann::json& token) { return ReadOf(token); }
std::vector<RewardModelPtr> RewardsConverter::Read(const nlohmann::ordered_json& token) { return ReadOf(token); }

}  // namespace Vantor
