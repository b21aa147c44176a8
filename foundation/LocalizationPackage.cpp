/*
 * Keeps translation tables in memory, each parsed from JSON, and answers lookups from one of them.
 * Load fetches the text of each table and hands it to AddLanguageFromJson, which fills the shared
 * list. The choice of language is held as a name rather than a pointer and is resolved again by
 * Current on each query, so it survives changes to the list. With no table read, lookups give
 * empty strings or no value.
 */
#include "foundation/LocalizationPackage.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "foundation/GameLog.h"

namespace Vantor {

LocalizationPackage& LocalizationPackage::Instance() {
    static LocalizationPackage package;
    return package;
}

void LocalizationPackage::Load(const std::vector<std::string>& languageNames) {
    for (const auto& name : languageNames) {
        // The requested name is compared with the name stored from the JSON, so the two must agree
        // for a table to count as read.
        if (HasLanguage(name)) continue;
        const std::string path = "Localization/" + name;
        const auto text = engine::Resources::LoadText(path);
        if (!text) {
            GameLog::LogError("LocalizationPackage -> Load -> missing table '{0}'", path);
            continue;
        }
        AddLanguageFromJson(*text, path);
    }
}

bool LocalizationPackage::AddLanguageFromJson(std::string_view json, std::string_view source) {
    try {
        const auto root = nlohmann::json::parse(json);
        // Built in a local first: a missing field or a non-string term throws before the stored
        // list is touched.
        Language language;
        language.name = root.at("name").get<std::string>();
        language.code = root.at("code").get<std::string>();
        for (const auto& [key, value] : root.at("terms").items()) language.terms[key] = value.get<std::string>();
        for (auto& existing : _languages) {
            if (existing.name == language.name) {
                // Replacing in place keeps the table's position, which matters because the first
                // one is the fallback.
                existing = std::move(language);
                return true;
            }
        }
        _languages.push_back(std::move(language));
        return true;
    } catch (const std::exception& e) {
        GameLog::LogError("LocalizationPackage -> Load -> '{0}' cannot be read: {1}", source, e.what());
        return false;
    }
}

void LocalizationPackage::Clear() {
    _languages.clear();
    _current.clear();
}

// The pointer goes into the vector, so adding a language or calling Clear can invalidate it.
const LocalizationPackage::Language* LocalizationPackage::FindLanguage(std::string_view name) const {
    for (const auto& language : _languages)
        if (language.name == name) return &language;
    return nullptr;
}

bool LocalizationPackage::HasLanguage(std::string_view name) const { return FindLanguage(name) != nullptr; }

bool LocalizationPackage::SetCurrentLanguage(std::string_view name) {
    // An unknown name leaves the earlier choice in force.
    if (!HasLanguage(name)) return false;
    _current = std::string(name);
    return true;
}

const LocalizationPackage::Language* LocalizationPackage::Current() const {
    if (const Language* chosen = FindLanguage(_current)) return chosen;
    return _languages.empty() ? nullptr : &_languages.front();
}

std::string LocalizationPackage::CurrentLanguage() const {
    const Language* language = Current();
    return language ? language->name : std::string();
}

std::string LocalizationPackage::CurrentLanguageCode() const {
    const Language* language = Current();
    return language ? language->code : std::string();
}

std::optional<std::string> LocalizationPackage::GetTranslation(std::string_view fullKey) const {
    const Language* language = Current();
    if (!language) return std::nullopt;
    const auto it = language->terms.find(std::string(fullKey));
    if (it == language->terms.end()) return std::nullopt;
    return it->second;
}

}  // namespace Vantor
