#pragma once
// The translated texts of every language, read from "Localization/<Language name>" assets:
// { "name": "English", "code": "en", "terms": { "<full key>": "<text>" } }.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantor {

class LocalizationPackage {
public:
    struct Language {
        std::string name;
        std::string code;
        std::unordered_map<std::string, std::string> terms;
    };

    static LocalizationPackage& Instance();

    // Reads "Localization/<name>" for each name from the packed resources (once per name);
    // a missing or unreadable table is logged as an error and left out.
    void Load(const std::vector<std::string>& languageNames);
    // Adds or replaces a language from a table's JSON text; false (logged) when it cannot be read.
    bool AddLanguageFromJson(std::string_view json, std::string_view source);
    void Clear();

    bool HasLanguage(std::string_view name) const;
    const Language* FindLanguage(std::string_view name) const;
    const std::vector<Language>& Languages() const { return _languages; }

    // The current language; the first table read until one is chosen.
    bool SetCurrentLanguage(std::string_view name);
    std::string CurrentLanguage() const;
    std::string CurrentLanguageCode() const;

    // The translation of a full key in the current language; none when missing.
    std::optional<std::string> GetTranslation(std::string_view fullKey) const;

private:
    const Language* Current() const;

    std::vector<Language> _languages;
    std::string _current;
};

}  // namespace Vantor
