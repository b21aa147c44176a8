#pragma once
// The build's developer secrets, read from the packed settings "Configs/DeveloperSettings": the
// developer access code and the clear-data confirmation word. Both are compared in lower case and
// never logged or shown; a missing or malformed secret matches nothing.
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

class DeveloperSettings {
public:
    static constexpr std::string_view SETTINGS_PATH = "Configs/DeveloperSettings";

    // Whether the text, in lower case, is the developer access code.
    static bool IsDeveloperAccessCode(std::string_view text);
    // Whether the text, in lower case, is the clear-data confirmation word.
    static bool IsClearDataWord(std::string_view text);
    // The clear-data word in lower case (empty when not set), for the developer link that clears
    // the data folder. Callers must not log it.
    static std::string ClearDataWordLowerCase();

    // The code's shape: three lower-case letters, an underscore, two lower-case letters.
    static bool IsWellFormedAccessCode(std::string_view code);
    // The word's shape: eighteen ASCII letters.
    static bool IsWellFormedClearDataWord(std::string_view word);

private:
    struct Secrets {
        std::string accessCode;     // lower case; empty when missing or malformed
        std::string clearDataWord;  // lower case; empty when missing or malformed
    };
    static const Secrets& Load();
    static bool SecretEquals(const std::string& secret, std::string_view text);
    static void ResetStatics();

    static inline std::optional<Secrets> _secrets;
};

}  // namespace Vantor
