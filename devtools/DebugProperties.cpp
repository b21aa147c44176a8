/*
 * Loads, stores and resets the developer switches and keeps the marker file that turns developer
 * mode on by default. Load registers ResetToDefaults with EngineStatics and then reads the bool
 * switches through ForEachBooleanField, the list that the reset also walks.
 */
#include "devtools/DebugProperties.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationLinks.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

void DebugProperties::LinkFoundation() {
    // Reads the switch on each call, so a later change of Language is seen without linking again.
    LocalizationLinks::debugLanguage = [] { return Language.Value(); };
}

void DebugProperties::DebugBooleanField::Save(bool value) { PlayerPrefsManager::SetStoredInt(_key, value ? 1 : 0, false); }

void DebugProperties::DebugBooleanField::Load() {
    // The key check keeps a default of true, as PlayInteractive has, from turning into the 0
    // fallback.
    _value = PlayerPrefsManager::HasKey(_key) ? PlayerPrefsManager::GetStoredInt(_key, 0) != 0 : _defaultValue;
}

namespace {
// A new bool switch must join this list, or it is neither loaded nor reset.
template <typename Visit>
void ForEachBooleanField(Visit visit) {
    for (DebugProperties::DebugBooleanField* field :
         {&DebugProperties::PlayInteractive, &DebugProperties::ForceDailyReward, &DebugProperties::DisableCloudStorage,
          &DebugProperties::IgnoreMinLevelForInterstitial, &DebugProperties::ShowFreeGameButton})
        visit(*field);
}
}  // namespace

void DebugProperties::Load() {
    EngineStatics::Register(&ResetToDefaults);
    ForEachBooleanField([](DebugBooleanField& field) { field.Load(); });
}

void DebugProperties::ResetToDefaults() {
    ForEachBooleanField([](DebugBooleanField& field) { field.ResetToDefault(); });
    ForceDailyItem.ResetToDefault();
    Language.ResetToDefault();
    AdsGroup.ResetToDefault();
    _isEnableByDefault = false;
}

std::string DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME() {
    return (engine::Application::PersistentDataPath() / "devUIbyDefault.bin").string();
}

bool DebugProperties::CheckEnableByDefaultFile() {
    // With the error code, a file system error reads as "no file" instead of throwing.
    std::error_code error;
    return std::filesystem::exists(ENABLE_BY_DEFAULT_FILE_NAME(), error);
}

void DebugProperties::SetIsEnableByDefault(bool value) {
    if (value == _isEnableByDefault) return;
    try {
        if (value) {
            std::ofstream file(ENABLE_BY_DEFAULT_FILE_NAME(), std::ios::trunc);
            // A stream does not throw when opening fails, so this sends the failure to the handler
            // below. Removing a file that is already gone is no error.
            if (!file) throw std::runtime_error("cannot create " + ENABLE_BY_DEFAULT_FILE_NAME());
        } else {
            std::filesystem::remove(ENABLE_BY_DEFAULT_FILE_NAME());
        }
        _isEnableByDefault = value;
    } catch (const std::exception& e) {
        GameLog::Log("DebugProperties -> IsEnableByDefault -> {0}", e.what());
        // The flag says what the next start will see.
        _isEnableByDefault = CheckEnableByDefaultFile();
    }
}

}  // namespace Vantor
