#pragma once
// The game language (Russian or English): decided at start from the saved choice or the device
// language, kept in the saved data, and used to look up translated texts.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"
#include "foundation/ELanguage.h"
#include "foundation/ELocalizationGroup.h"
#include "foundation/ELocalizationItem.h"

namespace Vantor {

class LocalizationManager {
public:
    static ELanguage CurrentLanguage();
    static void SetCurrentLanguage(ELanguage language);
    static ELanguage DetectLanguage();

    // The package's current language name ("English") and code ("en").
    static std::string CurrentLanguageString();
    static std::string CurrentLanguageCodeString();

    static void Initialize();
    static void SetLanguage(ELanguage lang, bool force, bool clearAndReload);
    static void SwitchLanguage(bool clearAndReload);

    static std::string GetLocalization(ELocalizationItem item, ELocalizationGroup group = ELocalizationGroup::Default);
    // The translation of the key (prefixed "Group/" for every group but Default); the bare key
    // when there is none.
    static std::string GetLocalization(std::string_view key, ELocalizationGroup group = ELocalizationGroup::Default);
    static void GetAssetLocalization(std::string_view key);

    // The package's name of each game language.
    static const std::map<ELanguage, std::string>& LanguagesStrings();
    // The device languages that select each game language.
    static const std::map<ELanguage, std::vector<engine::SystemLanguage>>& LanguagesSystem();
    // The key prefix of a language when the texts do not name one.
    static std::string FallbackCode(ELanguage language);

    // Forgets the decided language and the read texts (also run when the engine stops).
    static void ResetForTests();

private:
    static void EnsurePackageLoaded();
    static inline ELanguage _currentLanguage = ELanguage::None;
};

}  // namespace Vantor
