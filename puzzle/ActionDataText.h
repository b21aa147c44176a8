#pragma once
#include <any>
#include <optional>
#include <string>

namespace Vantor::Words {

// The log text of a bus action's data when it is a booster ("LETTER_NEXT") or a level ("2_5",
// empty for none); nothing for other kinds. The bus uses it through ActionDataLinks.
std::optional<std::string> ActionDataText(const std::any& data);

}  // namespace Vantor::Words
