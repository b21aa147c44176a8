/*
 * Swaps each "{name}" in a text for a value.
 */
#include "gameplay/screen/TextParameters.h"

namespace Vantor::Words {

std::string TextParameters::Fill(std::string text, std::string_view name, std::string_view value) {
    const std::string placeholder = "{" + std::string(name) + "}";
    // Searching on from behind the inserted value keeps a value that holds its own placeholder
    // from looping forever.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace Vantor::Words
