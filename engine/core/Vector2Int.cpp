/*
 * Prints the integer point as "(x, y)" without decimals.
 */
#include "engine/core/Vector2Int.h"

#include <fmt/format.h>

namespace engine {

std::string Vector2Int::ToString() const { return fmt::format("({}, {})", x, y); }

} // namespace engine
