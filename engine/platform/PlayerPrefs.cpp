/*
 * Keeps one process-wide state: the values the getters read, the changes not yet stored, and the
 * store itself. A setter writes to both the values and the pending changes, so a read sees it at
 * once and the store at the next commit. Save, the end of a frame and the end of the outermost
 * batch lead to Commit, which hands the pending changes over and then runs the actions that waited
 * for them.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/SqlitePrefsStore.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {
struct PrefsState {
    std::unique_ptr<PrefsStore> store;
    PrefsMap values;
    PrefsChanges pending;
    bool inFrame = false;
    int batches = 0;       // live PrefsBatch scopes
    bool failing = false;  // the last commit failed (its error is logged once)
    std::vector<std::function<void()>> afterCommit;
};

// The store is never null after this call: until UseStore brings another, a memory store takes the
// values, so callers need no check.
PrefsState& P()
{
    static PrefsState state;
    if (!state.store)
        state.store = std::make_unique<MemoryPrefsStore>();
    return state;
}

void RunAfterCommit()
{
    // The list is taken out before it runs, because an action may call AfterCommit or Commit and
    // so change the vector this loop walks over.
    auto actions = std::move(P().afterCommit);
    P().afterCommit.clear();
    for (auto& action : actions)
        action();
}

void Set(const std::string& key, PrefValue value)
{
    auto& s = P();
    s.values[key] = value;
    // Keeps a key in only one of the two lists, so that the last call on it decides.
    s.pending.deleted.erase(key);
    s.pending.set[key] = std::move(value);
}

// A number's text without the leading '+' that from_chars does not take; none when empty ("+-1"
// is no number either).
std::optional<std::string_view> NumberText(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    return text;
}

// A value stored with another kind converts when nothing is lost ("12" is 12, 3 is 3.0 and "3");
// only what cannot be converted reads as the default.
std::optional<int> AsInt(const PrefValue& value)
{
    if (const int* i = std::get_if<int>(&value))
        return *i;
    if (const float* f = std::get_if<float>(&value)) {
        // The upper bound is exclusive because 2147483647 has no exact float: the nearest one is
        // 2147483648, which would overflow the cast. So 3.0 gives 3, while 3.5 fails the trunc
        // test.
        if (std::isfinite(*f) && std::trunc(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f)
            return static_cast<int>(*f);
        return std::nullopt;
    }
    const std::optional<std::string_view> text = NumberText(std::get<std::string>(value));
    int parsed = 0;
    if (!text)
        return std::nullopt;
    const auto [at, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // The whole text must be used up: "12abc" stops at the 'a' and is refused, and "99999999999"
    // is refused as out of range.
    if (error != std::errc() || at != text->data() + text->size())
        return std::nullopt;
    return parsed;
}

std::optional<float> AsFloat(const PrefValue& value)
{
    if (const float* f = std::get_if<float>(&value))
        return *f;
    if (const int* i = std::get_if<int>(&value))
        return static_cast<float>(*i);
    const std::optional<std::string_view> text = NumberText(std::get<std::string>(value));
    float parsed = 0.0f;
    if (!text)
        return std::nullopt;
    const auto [at, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // from_chars also takes "inf" and "nan", so the finite test is what turns those away.
    if (error != std::errc() || at != text->data() + text->size() || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

std::string AsString(const PrefValue& value)
{
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    // Without a precision, to_chars writes the shortest text that reads back as the same float
    // (3.0 becomes "3", 0.5 becomes "0.5"), which fits well within 32 characters.
    char buffer[32];
    const auto [at, error] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return error == std::errc() ? std::string(buffer, at) : std::string();
}

const PrefValue* Find(const std::string& key)
{
    auto& s = P();
    const auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &it->second;
}
} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    const PrefValue* value = Find(key);
    return value ? AsInt(*value).value_or(defaultValue) : defaultValue;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    const PrefValue* value = Find(key);
    return value ? AsFloat(*value).value_or(defaultValue) : defaultValue;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    const PrefValue* value = Find(key);
    return value ? AsString(*value) : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return P().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key)
{
    auto& s = P();
    s.values.erase(key);
    // Needed because a commit applies deletions before sets: a set left here would bring the key
    // back.
    s.pending.set.erase(key);
    s.pending.deleted.insert(key);
}

void PlayerPrefs::DeleteAll()
{
    auto& s = P();
    s.values.clear();
    // Earlier changes no longer matter once everything goes. Since deleteAll is applied first,
    // values set after this call still survive the same commit.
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
    // Waiting actions run even with nothing to write; otherwise one queued in a frame that changed
    // nothing would wait for some later change.
    if (s.pending.Empty()) {
        RunAfterCommit();
        return true;
    }
    // Here, and after a failed commit below, the waiting actions stay queued, since the data they
    // rely on is not saved yet.
    if (!s.store->IsWritable())
        return false;  // reported once, when the store was opened
    if (!s.store->Commit(s.pending)) {
        if (!s.failing)
            Debug::LogError("PlayerPrefs.Save: the saved data could not be written; the changes stay pending.");
        s.failing = true;
        return false;
    }
    s.failing = false;
    // Emptied before the actions run, so that a value set by an action becomes a new pending
    // change and is not wiped here.
    s.pending = PrefsChanges{};
    RunAfterCommit();
    return true;
}

void PlayerPrefs::AfterCommit(std::function<void()> action)
{
    auto& s = P();
    // Inside a frame or a batch the action waits even when nothing is pending, as changes may
    // still follow. It also waits behind actions already queued, which keeps their order.
    if (s.pending.Empty() && s.afterCommit.empty() && !s.inFrame && s.batches == 0) {
        action();
        return;
    }
    s.afterCommit.push_back(std::move(action));
}

void PlayerPrefs::BeginFrame() { P().inFrame = true; }

void PlayerPrefs::EndFrame()
{
    // Cleared before the commit, so that a Save made by one of the waiting actions commits at
    // once. A batch still alive keeps the commit for its own end.
    P().inFrame = false;
    if (P().batches == 0)
        Commit();
}

bool PlayerPrefs::InFrame() { return P().inFrame; }

bool PlayerPrefs::HasUnsavedChanges() { return !P().pending.Empty(); }

bool PlayerPrefs::IsWritable() { return P().store->IsWritable(); }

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
    if (!s.store->IsWritable() || s.inFrame || s.batches > 0) {
        // Committed with the frame (or kept in memory by a store that cannot save).
        s.values = values;
        s.pending = PrefsChanges{};
        // Clearing all and then setting the new values amounts to a replacement, so one ordinary
        // commit can carry it, and later changes in the frame add to it.
        s.pending.deleteAll = true;
        s.pending.set = values;
        return true;
    }
    // The store goes first: when it refuses, the values in memory and the pending changes are
    // still as they were.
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
    // These actions waited for changes that are dropped below, so they go without being run.
    s.afterCommit.clear();
    // A null store means a new, empty memory store. Close relies on this to let go of the old
    // store, which is destroyed by the assignment.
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
    // Only the outermost batch commits: with two nested, the inner one brings the count from 2 to
    // 1 and does nothing more. A destructor cannot report a failure, but the changes then stay
    // pending for the next commit.
    if (--P().batches == 0 && !P().inFrame)
        PlayerPrefs::Commit();
}

} // namespace engine
