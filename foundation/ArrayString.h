#pragma once
// JSON converter: a delimited text token <-> an array of trimmed, upper-cased words.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor {

class ArrayString {
public:
    ArrayString() = default;
    explicit ArrayString(char delimiter) : delimiter(delimiter) {}

    static constexpr bool CanRead() { return true; }
    static constexpr bool CanWrite() { return true; }

    // Blank items are dropped; any token but a text gives none.
    std::optional<std::vector<std::string>> Read(const nlohmann::json& token) const;
    nlohmann::json Write(const std::optional<std::vector<std::string>>& value) const;

    char delimiter = ',';
};

}  // namespace Vantor
