/*
 * Finds secrets in text by hashing each piece that has the right shape and comparing it with the
 * stored hashes. AddSettings fills the lists of known hashes, ScanText cuts candidates out of a
 * text, Found tests them, and ScanFolder runs ScanText over files. Answers are kept per candidate
 * for the life of the object, so all settings must be added before the first scan.
 */
#include "devtools/DeveloperSecretsScan.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "devtools/DeveloperSettings.h"

namespace Vantor {

namespace {

// ASCII only, whatever the locale: a byte of a UTF-8 accented letter ends a run just as a digit
// does.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

bool DeveloperSecretsScan::AddSettings(const nlohmann::json& settings) {
    if (!settings.is_object()) return false;
    bool added = false;
    // Each key goes with the list for its shape. Calls add up, so several settings files can be
    // searched for at once.
    for (const auto& [key, list] : {std::pair{DeveloperSettings::AccessCodeKey, &_codes},
                                    std::pair{DeveloperSettings::ClearDataWordKey, &_words}}) {
        const auto it = settings.find(key);
        if (it == settings.end()) continue;
        if (auto hash = SecretHash::FromJson(*it)) {
            list->push_back({key, std::move(*hash)});
            added = true;
        }
    }
    return added;
}

bool DeveloperSecretsScan::Found(std::vector<Known>& secrets, const std::string& candidate,
                                 std::vector<std::string>& keys) {
    // Hashing is slow by design, so each distinct candidate is hashed once, and a miss is
    // remembered too. Codes and words can share the map because their lengths, 6 and 18, differ.
    auto [it, fresh] = _answers.try_emplace(candidate);
    if (fresh)
        for (const Known& secret : secrets)
            if (secret.hash.Matches(candidate)) it->second.push_back(secret.key);
    for (const std::string& key : it->second)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    return !it->second.empty();
}

std::vector<std::string> DeveloperSecretsScan::ScanText(std::string_view text) {
    std::vector<std::string> keys;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && IsLetter(text[end])) ++end;
        // A run of three letters, "_" and two letters, with no letter around it.
        if (!_codes.empty() && end - i == 3 && end + 3 <= n && text[end] == '_' && IsLetter(text[end + 1]) &&
            IsLetter(text[end + 2]) && (end + 3 == n || !IsLetter(text[end + 3])))
            Found(_codes, Lower(text.substr(i, 6)), keys);
        if (!_words.empty() && end - i == 18) Found(_words, Lower(text.substr(i, 18)), keys);
        // Goes on right after the run and not after the tested code: in "abc_def_gh" the run "abc"
        // fails because "f" follows, and "def_gh" is still found.
        i = end;
    }
    return keys;
}

std::vector<DeveloperSecretsScan::Finding> DeveloperSecretsScan::ScanFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<Finding> findings;
    std::error_code error;
    // The error code form does not throw: a missing folder gives no findings, and a failed step
    // ends the walk with those found so far.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::ifstream file(it->path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::string& key : ScanText(text)) findings.push_back({it->path(), std::move(key)});
    }
    return findings;
}

}  // namespace Vantor
