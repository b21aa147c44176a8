#pragma once
#include <string>
#include <string_view>

namespace Vantor::Words {

// Fills the named parameters ("{COUNT}") of a translated text.
class TextParameters {
public:
    // Every "{name}" in `text` becomes `value`.
    static std::string Fill(std::string text, std::string_view name, std::string_view value);
};

}  // namespace Vantor::Words
