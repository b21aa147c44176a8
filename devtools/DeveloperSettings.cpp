#include "devtools/DeveloperSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Resources.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"

namespace Vantor {

namespace {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z'); }

// The text of a string field, or empty; the value itself is never logged.
std::string ReadSecret(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end() || !it->is_string()) {
        GameLog::LogWarning("DeveloperSettings -> Load -> '{0}' is missing", name);
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

bool DeveloperSettings::IsWellFormedAccessCode(std::string_view code) {
    return code.size() == 6 && IsLowerLetter(code[0]) && IsLowerLetter(code[1]) && IsLowerLetter(code[2]) &&
           code[3] == '_' && IsLowerLetter(code[4]) && IsLowerLetter(code[5]);
}

bool DeveloperSettings::IsWellFormedClearDataWord(std::string_view word) {
    return word.size() == 18 && std::all_of(word.begin(), word.end(), IsAsciiLetter);
}

const DeveloperSettings::Secrets& DeveloperSettings::Load() {
    if (_secrets) return *_secrets;
    EngineStatics::Register(&ResetStatics);
    _secrets.emplace();
    const auto json = engine::Resources::LoadJson(SETTINGS_PATH);
    if (!json || !json->is_object()) {
        GameLog::LogWarning("DeveloperSettings -> Load -> no settings at '{0}'", SETTINGS_PATH);
        return *_secrets;
    }
    const std::string code = ReadSecret(*json, "developerAccessCode");
    if (IsWellFormedAccessCode(code))
        _secrets->accessCode = code;
    else if (!code.empty())
        GameLog::LogWarning("DeveloperSettings -> Load -> the developer access code is malformed");
    const std::string word = ReadSecret(*json, "clearDataWord");
    if (IsWellFormedClearDataWord(word))
        _secrets->clearDataWord = ToLowerAscii(word);
    else if (!word.empty())
        GameLog::LogWarning("DeveloperSettings -> Load -> the clear-data word is malformed");
    return *_secrets;
}

// Compares every character of equal-length texts, so the time taken tells nothing of a prefix.
bool DeveloperSettings::SecretEquals(const std::string& secret, std::string_view text) {
    if (secret.empty() || secret.size() != text.size()) return false;
    const std::string lower = ToLowerAscii(text);
    unsigned char difference = 0;
    for (size_t i = 0; i < secret.size(); ++i)
        difference |= static_cast<unsigned char>(secret[i] ^ lower[i]);
    return difference == 0;
}

bool DeveloperSettings::IsDeveloperAccessCode(std::string_view text) { return SecretEquals(Load().accessCode, text); }

bool DeveloperSettings::IsClearDataWord(std::string_view text) { return SecretEquals(Load().clearDataWord, text); }

std::string DeveloperSettings::ClearDataWordLowerCase() { return Load().clearDataWord; }

void DeveloperSettings::ResetStatics() { _secrets.reset(); }

}  // namespace Vantor
