#pragma once
// The build's developer secrets: the developer access code and the clear-data confirmation word.
// The packed settings "Configs/DeveloperSettings" hold only a salted hash of each (SecretHash); a
// developer build may also hold them in the clear in the data folder's "DeveloperSettings.json"
// ({"developerAccessCode": ..., "clearDataWord": ...}), which then wins. Both are compared in lower
// case and never logged or shown; a missing or malformed secret matches nothing.
#include <optional>
#include <string>
#include <string_view>

#include "devtools/SecretHash.h"

namespace Vantor {

class DeveloperSettings {
public:
    static constexpr std::string_view SETTINGS_PATH = "Configs/DeveloperSettings";
    static constexpr std::string_view LOCAL_SETTINGS_FILE = "DeveloperSettings.json";
    static constexpr const char* AccessCodeKey = "developerAccessCode";
    static constexpr const char* ClearDataWordKey = "clearDataWord";

    // Whether the text, in lower case, is the developer access code.
    static bool IsDeveloperAccessCode(std::string_view text);
    // Whether the text, in lower case, is the clear-data confirmation word.
    static bool IsClearDataWord(std::string_view text);
    // The clear-data word in lower case when the build holds it in the clear (a developer build's
    // local settings), else empty. Callers must not log it.
    static std::string ClearDataWordLowerCase();

    // The code's shape: three lower-case letters, an underscore, two lower-case letters.
    static bool IsWellFormedAccessCode(std::string_view code);
    // The word's shape: eighteen ASCII letters.
    static bool IsWellFormedClearDataWord(std::string_view word);

private:
    struct Secret {
        std::optional<SecretHash> hash;
        std::string plain;  // lower case; a developer build's local value, else empty
        bool Matches(const std::string& lower) const;
    };
    struct Secrets {
        Secret accessCode;
        Secret clearDataWord;
    };
    static const Secrets& Load();
    static void LoadLocal(Secrets& secrets);
    static void ResetStatics();

    static inline std::optional<Secrets> _secrets;
};

}  // namespace Vantor
