#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The numbers of a special level, read from the level's Params strings. Each subclass reads its
// values in its constructor and raises std::invalid_argument when there are too few.
class BaseSpecialLevelParams {
public:
    virtual ~BaseSpecialLevelParams() = default;

    // Every value is one the mode can play with.
    virtual bool IsPlayable() const = 0;

protected:
    virtual void ParseParams(const std::vector<std::string>& levelParams) = 0;

    // Raises std::invalid_argument when fewer than `count` values are given.
    static void RequireCount(const std::vector<std::string>& levelParams, size_t count, const char* owner);
    // Decimal text (blanks around allowed); anything else reads as 0.
    static int ParseInt(const std::string& text);
};

}  // namespace Vantor::Words
