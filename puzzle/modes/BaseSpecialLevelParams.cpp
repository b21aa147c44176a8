/*
 * Turns level strings into usable numbers: RequireCount throws when values are lacking, while
 * ParseInt never throws.
 */
#include "puzzle/modes/BaseSpecialLevelParams.h"

#include <charconv>
#include <fmt/format.h>

#include "foundation/UnicodeText.h"

namespace Vantor::Words {

void BaseSpecialLevelParams::RequireCount(const std::vector<std::string>& levelParams, size_t count,
                                          const char* owner) {
    if (levelParams.size() < count)
        throw std::invalid_argument(
            fmt::format("{0}: {1} values needed, {2} given", owner, count, levelParams.size()));
}

int BaseSpecialLevelParams::ParseInt(const std::string& text) {
    std::string digits = UnicodeText::Trim(text);
    // from_chars takes a minus but no plus, so "+7" loses its sign character and gives 7, while
    // "+-7" keeps it and reads as 0.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.erase(0, 1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace Vantor::Words
