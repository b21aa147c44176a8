#pragma once
// JSON converter: a text token <-> an array of letters (optionally upper-cased when read).
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor {

class ArrayChar {
public:
    ArrayChar() = default;
    explicit ArrayChar(bool toUpper) : toUpper(toUpper) {}

    static constexpr bool CanRead() { return true; }
    static constexpr bool CanWrite() { return true; }

    // Any token but a text gives none.
    std::optional<std::vector<char32_t>> Read(const nlohmann::json& token) const;
    nlohmann::json Write(const std::optional<std::vector<char32_t>>& value) const;

    bool toUpper = false;
};

}  // namespace Vantor
