/*
 * Chooses the game language, stores it and fetches texts from LocalizationPackage. The choice is
 * made at the first CurrentLanguage call and cached, with None meaning not chosen yet. SetLanguage
 * passes the choice on to the package, so Initialize should run before texts are read. The package
 * itself is loaded on demand by the methods that need it.
 */
#include "foundation/LocalizationManager.h"

#include "foundation/EngineStatics.h"
#include "foundation/LocalizationLinks.h"
#include "foundation/LocalizationPackage.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

const std::map<ELanguage, std::string>& LocalizationManager::LanguagesStrings() {
    static const std::map<ELanguage, std::string> names = {
        {ELanguage::None, "English"}, {ELanguage::Russian, "Russian"}, {ELanguage::English, "English"}};
    return names;
}

const std::map<ELanguage, std::vector<engine::SystemLanguage>>& LocalizationManager::LanguagesSystem() {
    static const std::map<ELanguage, std::vector<engine::SystemLanguage>> languages = {
        {ELanguage::Russian,
         {engine::SystemLanguage::Russian, engine::SystemLanguage::Belarusian, engine::SystemLanguage::Ukrainian}}};
    return languages;
}

std::string LocalizationManager::FallbackCode(ELanguage language) {
    return language == ELanguage::Russian ? "ru" : "en";
}

void LocalizationManager::EnsurePackageLoaded() {
    LocalizationPackage& package = LocalizationPackage::Instance();
    // A non-empty language list marks the package as loaded; if a load yields no languages, the
    // next call tries again.
    if (!package.Languages().empty()) return;
    EngineStatics::Register(&ResetForTests);
    package.Load({"English", "Russian"});
}

// Belarusian and Ukrainian systems start in Russian; any system language missing from the map,
// such as German, starts in English.
ELanguage LocalizationManager::DetectLanguage() {
    const engine::SystemLanguage system = engine::Application::GetSystemLanguage();
    for (const auto& [language, systems] : LanguagesSystem())
        for (auto candidate : systems)
            if (candidate == system) return language;
    return ELanguage::English;
}

ELanguage LocalizationManager::CurrentLanguage() {
    if (_currentLanguage == ELanguage::None) {
        EngineStatics::Register(&ResetForTests);
        _currentLanguage = DetectLanguage();
        // The detected language serves as the default, so it stands when nothing is saved.
        const int saved = PlayerPrefsManager::GetInt(EPlayerPrefsKey::locale, static_cast<int>(_currentLanguage), false);
        // Only a known language is taken from the saved data.
        if (saved == static_cast<int>(ELanguage::Russian) || saved == static_cast<int>(ELanguage::English))
            _currentLanguage = static_cast<ELanguage>(saved);
        // Applied last, so the developer switch wins over both the saved and the detected
        // language. It changes only the cached value; saving is left to SetCurrentLanguage.
        if (LocalizationLinks::DebugLanguage() != ELanguage::None) _currentLanguage = LocalizationLinks::DebugLanguage();
    }
    return _currentLanguage;
}

void LocalizationManager::SetCurrentLanguage(ELanguage language) {
    _currentLanguage = language;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::locale, static_cast<int>(language), false, true);
}

std::string LocalizationManager::CurrentLanguageString() {
    EnsurePackageLoaded();
    return LocalizationPackage::Instance().CurrentLanguage();
}

std::string LocalizationManager::CurrentLanguageCodeString() {
    EnsurePackageLoaded();
    const std::string code = LocalizationPackage::Instance().CurrentLanguageCode();
    // Without texts the per-language keys still need a prefix of their own.
    return code.empty() ? FallbackCode(CurrentLanguage()) : code;
}

// Force is needed because the language passed is already the current one; without it the package
// would never be told. This also saves a merely detected language.
void LocalizationManager::Initialize() { SetLanguage(CurrentLanguage(), true, false); }

void LocalizationManager::SetLanguage(ELanguage lang, bool force, bool clearAndReload) {
    // Clearing comes before the save below, so it cannot wipe the newly chosen language, and the
    // menu reload comes last so that the menu opens with the new texts.
    if (clearAndReload && LocalizationLinks::clearData) LocalizationLinks::clearData();
    if (lang != CurrentLanguage() || force) {
        SetCurrentLanguage(lang);
        EnsurePackageLoaded();
        const auto name = LanguagesStrings().find(lang);
        // A language without a name in the map leaves the package's language as it was, though the
        // choice is still saved.
        if (name != LanguagesStrings().end()) LocalizationPackage::Instance().SetCurrentLanguage(name->second);
    }
    if (clearAndReload && engine::Application::IsPlaying() && LocalizationLinks::loadMenu) LocalizationLinks::loadMenu();
}

void LocalizationManager::SwitchLanguage(bool clearAndReload) {
    SetLanguage(CurrentLanguage() == ELanguage::Russian ? ELanguage::English : ELanguage::Russian, false,
                clearAndReload);
}

std::string LocalizationManager::GetLocalization(ELocalizationItem item, ELocalizationGroup group) {
    return GetLocalization(ToString(item), group);
}

std::string LocalizationManager::GetLocalization(std::string_view key, ELocalizationGroup group) {
    EnsurePackageLoaded();
    // With key "play" and a group whose text is "Shop", the lookup uses "Shop/play". If the
    // translation is missing or empty, the caller gets plain "play", without the group.
    std::string fullKey = group == ELocalizationGroup::Default ? std::string(key) : ToString(group) + "/" + std::string(key);
    const auto translation = LocalizationPackage::Instance().GetTranslation(fullKey);
    if (!translation || translation->empty()) return std::string(key);
    return *translation;
}

void LocalizationManager::GetAssetLocalization(std::string_view) {}

void LocalizationManager::ResetForTests() {
    // None makes the next CurrentLanguage call detect the language and read the saved one afresh.
    _currentLanguage = ELanguage::None;
    LocalizationPackage::Instance().Clear();
}

}  // namespace Vantor
