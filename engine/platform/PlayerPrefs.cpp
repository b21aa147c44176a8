#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/SqlitePrefsStore.h"

namespace engine {

namespace {
struct PrefsState {
    std::unique_ptr<PrefsStore> store;
    PrefsMap values;
    PrefsChanges pending;
    bool inFrame = false;
    int batches = 0;       // live PrefsBatch scopes
    bool failing = false;  // the last commit failed (its error is logged once)
};

PrefsState& P()
{
    static PrefsState state;
    if (!state.store)
        state.store = std::make_unique<MemoryPrefsStore>();
    return state;
}

void Set(const std::string& key, PrefValue value)
{
    auto& s = P();
    s.values[key] = value;
    s.pending.deleted.erase(key);
    s.pending.set[key] = std::move(value);
}

template <class T>
T Get(const std::string& key, T fallback)
{
    auto& s = P();
    auto it = s.values.find(key);
    if (it == s.values.end())
        return fallback;
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}
} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return P().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key)
{
    auto& s = P();
    s.values.erase(key);
    s.pending.set.erase(key);
    s.pending.deleted.insert(key);
}

void PlayerPrefs::DeleteAll()
{
    auto& s = P();
    s.values.clear();
    s.pending = PrefsChanges{};
    s.pending.deleteAll = true;
}

bool PlayerPrefs::Save()
{
    if (P().inFrame || P().batches > 0)
        return true;
    return Commit();
}

bool PlayerPrefs::Commit()
{
    auto& s = P();
    if (s.pending.Empty())
        return true;
    if (!s.store->Commit(s.pending)) {
        if (!s.failing)
            Debug::LogError("PlayerPrefs.Save: the saved data could not be written; the changes stay pending.");
        s.failing = true;
        return false;
    }
    s.failing = false;
    s.pending = PrefsChanges{};
    return true;
}

void PlayerPrefs::BeginFrame() { P().inFrame = true; }

void PlayerPrefs::EndFrame()
{
    P().inFrame = false;
    if (P().batches == 0)
        Commit();
}

bool PlayerPrefs::InFrame() { return P().inFrame; }

bool PlayerPrefs::HasUnsavedChanges() { return !P().pending.Empty(); }

PrefsMap PlayerPrefs::Entries() { return P().values; }

std::vector<std::string> PlayerPrefs::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [k, _] : P().values)
        keys.push_back(k);
    return keys;
}

bool PlayerPrefs::ReplaceAll(const PrefsMap& values)
{
    auto& s = P();
    if (!s.store->ReplaceAll(values)) {
        Debug::LogError("PlayerPrefs.ReplaceAll: the saved data could not be replaced; nothing changed.");
        return false;
    }
    s.values = values;
    s.pending = PrefsChanges{};
    return true;
}

void PlayerPrefs::UseStore(std::unique_ptr<PrefsStore> store)
{
    auto& s = P();
    s.store = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
    s.values = s.store->Load();
    s.pending = PrefsChanges{};
    s.failing = false;
}

void PlayerPrefs::UseDefaultStore()
{
    UseStore(std::make_unique<SqlitePrefsStore>(Application::PersistentDataPath() / "prefs.db"));
}

PrefsStore* PlayerPrefs::Store() { return P().store.get(); }

void PlayerPrefs::Close() { UseStore(nullptr); }

PrefsBatch::PrefsBatch() { ++P().batches; }

PrefsBatch::~PrefsBatch()
{
    if (--P().batches == 0 && !P().inFrame)
        PlayerPrefs::Commit();
}

} // namespace engine
