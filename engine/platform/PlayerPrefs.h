#pragma once
#include "engine/platform/PrefsStore.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Saved values by key. Changes are kept in memory and reach the store only with Save(), all in
// one transaction. A value read with another type than it was written gets the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every pending change at once; false (logged, changes kept pending) on failure.
    static bool Save();
    static bool HasUnsavedChanges();

    // Every current value (saved and pending).
    static PrefsMap Entries();
    static std::vector<std::string> Keys();
    // Replaces the whole content, pending changes included, with `values` in one transaction.
    static bool ReplaceAll(const PrefsMap& values);

    // Uses this store from now on (its content is loaded; pending changes are dropped).
    static void UseStore(std::unique_ptr<PrefsStore> store);
    // The default store: SQLite file "prefs.db" in the data folder.
    static void UseDefaultStore();
    static PrefsStore* Store();
    static void Close();
};

} // namespace engine
