/*
 * Answers whether a typed text is one of the two developer secrets. Each query lower-cases the
 * text, checks its shape, and only then calls Load, which reads the settings once and keeps them
 * in a static until ResetStatics. In a developer build LoadLocal then adds plain values, and
 * Secret::Matches prefers these to the hashes.
 */
#include "devtools/DeveloperSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <openssl/crypto.h>

#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "foundation/BuildSettings.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"

namespace Vantor {

namespace {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z'); }

// The stored hash of a secret, or none; the entry itself is never logged.
std::optional<SecretHash> ReadHash(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end()) {
        GameLog::LogWarning("DeveloperSettings -> Load -> '{0}' is missing", name);
        return std::nullopt;
    }
    auto hash = SecretHash::FromJson(*it);
    if (!hash) GameLog::LogWarning("DeveloperSettings -> Load -> '{0}' is not a salted hash", name);
    return hash;
}

// A plain secret of the local settings in lower case, when present and of its shape.
std::string ReadPlain(const nlohmann::json& json, const char* name, bool (*wellFormed)(std::string_view)) {
    const auto it = json.find(name);
    if (it == json.end()) return {};
    // A value that is not a string becomes empty, fails the shape check and is reported as
    // malformed. An absent key gives the same empty result without a warning.
    std::string lower = it->is_string() ? ToLowerAscii(it->get_ref<const std::string&>()) : std::string();
    if (!wellFormed(lower)) {
        GameLog::LogWarning("DeveloperSettings -> LoadLocal -> '{0}' is malformed", name);
        return {};
    }
    return lower;
}

}  // namespace

bool DeveloperSettings::IsWellFormedAccessCode(std::string_view code) {
    return code.size() == 6 && IsLowerLetter(code[0]) && IsLowerLetter(code[1]) && IsLowerLetter(code[2]) &&
           code[3] == '_' && IsLowerLetter(code[4]) && IsLowerLetter(code[5]);
}

// Upper case passes here, unlike in the access code check, so the shape alone does not show that a
// word has been lower-cased.
bool DeveloperSettings::IsWellFormedClearDataWord(std::string_view word) {
    return word.size() == 18 && std::all_of(word.begin(), word.end(), IsAsciiLetter);
}

const DeveloperSettings::Secrets& DeveloperSettings::Load() {
    if (_secrets) return *_secrets;
    EngineStatics::Register(&ResetStatics);
    // Filled before reading, so missing settings are remembered as well: the file is not tried
    // again and the warning is not repeated on each query.
    _secrets.emplace();
    const auto json = engine::Resources::LoadJson(SETTINGS_PATH);
    if (json && json->is_object()) {
        _secrets->accessCode.hash = ReadHash(*json, AccessCodeKey);
        _secrets->clearDataWord.hash = ReadHash(*json, ClearDataWordKey);
    } else {
        GameLog::LogWarning("DeveloperSettings -> Load -> no settings at '{0}'", SETTINGS_PATH);
    }
    // Runs after the packed settings so that a local value joins the hash already read; outside a
    // developer build the local file is not opened.
    if (BuildSettings::IsDeveloperBuild()) LoadLocal(*_secrets);
    return *_secrets;
}

void DeveloperSettings::LoadLocal(Secrets& secrets) {
    std::ifstream file(engine::Application::PersistentDataPath() / LOCAL_SETTINGS_FILE);
    if (!file) return;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // in the warning below.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object()) {
        GameLog::LogWarning("DeveloperSettings -> LoadLocal -> '{0}' is not a JSON object", LOCAL_SETTINGS_FILE);
        return;
    }
    // An empty result leaves the secret as it was, so a malformed local entry falls back to the
    // packed hash.
    if (std::string code = ReadPlain(json, AccessCodeKey, &IsWellFormedAccessCode); !code.empty())
        secrets.accessCode.plain = std::move(code);
    if (std::string word = ReadPlain(json, ClearDataWordKey, &IsWellFormedClearDataWord); !word.empty())
        secrets.clearDataWord.plain = std::move(word);
}

bool DeveloperSettings::Secret::Matches(const std::string& lower) const {
    // A plain value decides alone, and the hash is not tried after a mismatch. The sizes are
    // compared first because CRYPTO_memcmp reads the same number of bytes from both sides.
    if (!plain.empty())
        return plain.size() == lower.size() && CRYPTO_memcmp(plain.data(), lower.data(), lower.size()) == 0;
    return hash && hash->Matches(lower);
}

bool DeveloperSettings::IsDeveloperAccessCode(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    // The shape check comes first, so ordinary text costs neither a load nor a slow hash.
    return IsWellFormedAccessCode(lower) && Load().accessCode.Matches(lower);
}

bool DeveloperSettings::IsClearDataWord(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    return IsWellFormedClearDataWord(lower) && Load().clearDataWord.Matches(lower);
}

std::string DeveloperSettings::ClearDataWordLowerCase() { return Load().clearDataWord.plain; }

void DeveloperSettings::ResetStatics() { _secrets.reset(); }

}  // namespace Vantor
