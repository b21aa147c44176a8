#pragma once
#include "engine/platform/PrefsStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Saved values by key. Changes are kept in memory and reach the store in one transaction. While
// the engine runs a frame, Save() only asks for that commit: the frame ends with one commit of
// everything it changed, so a kill leaves either all of a frame's changes or none. Outside a
// frame Save() commits at once. A value read with another type than it was written converts
// when nothing is lost (the text "12" reads as the int 12, the int 3 as 3.0 or "3"); only a
// value that cannot be converted reads as the default.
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
    // Inside a frame: leaves the commit to the frame's end (true). Outside: Commit().
    static bool Save();
    // Commits every pending change now (quit, pause, a stop signal); false (logged once until a
    // commit succeeds again, changes kept pending) on failure.
    static bool Commit();
    static bool HasUnsavedChanges();
    // False when the store cannot save (opened read-only, or none could be opened): changes
    // stay in memory for this run.
    static bool IsWritable();

    // The engine's frame loop: EndFrame commits whatever the frame left pending.
    static void BeginFrame();
    static void EndFrame();
    static bool InFrame();

    // Every current value (saved and pending).
    static PrefsMap Entries();
    static std::vector<std::string> Keys();
    // Replaces the whole content, pending changes included, with `values` in one transaction:
    // inside a frame (or a PrefsBatch) the one at its end, with the rest of the frame's changes.
    static bool ReplaceAll(const PrefsMap& values);
    // Runs `action` once what is pending now has been committed (at once when nothing is
    // pending): a record kept elsewhere (the cloud) must never be ahead of the saved data.
    static void AfterCommit(std::function<void()> action);

    // Uses this store from now on (its content is loaded; pending changes are dropped).
    static void UseStore(std::unique_ptr<PrefsStore> store);
    // The default store: SQLite file "prefs.db" in the data folder.
    static void UseDefaultStore();
    static PrefsStore* Store();
    static void Close();
};

// Saves made while one lives wait for its end (or, inside a frame, for the frame's end), so
// that values which only make sense together commit in one transaction.
class PrefsBatch {
public:
    PrefsBatch();
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
};

} // namespace engine
