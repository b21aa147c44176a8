/*
 * Reads and writes typed values in engine::PlayerPrefs under text keys built from an
 * EPlayerPrefsKey, an optional language code and an optional postfix. The typed public methods go
 * through one shared saver per type. Its template checks the postfix, builds the key, moves older
 * global data to the language key and calls the typed override for the raw access. A keyed write
 * saves if asked and then raises onChangeValue. The methods that take a ready stored key skip the
 * postfix check, the move and the notice.
 */
#include "foundation/PlayerPrefsManager.h"

#include "engine/platform/PlayerPrefs.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"

namespace Vantor {

namespace {

using engine::PlayerPrefs;

// A postfix that cannot name a key; the call it came with reads the default and writes nothing.
bool RejectPostfix(std::string_view postfix) {
    // An empty postfix means that there is none and passes. The log shows only the length, so the
    // refused characters do not reach it.
    if (postfix.empty() || PlayerPrefsManager::IsSafePostfix(postfix)) return false;
    GameLog::LogWarning("PlayerPrefsManager -> rejected key postfix of {0} characters", postfix.size());
    return true;
}

}  // namespace

// Without a key function the result is the bare name plus postfix, and withUserId has no effect.
// The language key and the global key are then equal, so GetValue finds nothing to move.
template <typename T>
std::string PlayerPrefsManager::ISaver<T>::GetKey(EPlayerPrefsKey key, bool withUserId, std::string_view postfix) const {
    if (_getKey) return _getKey(key, withUserId, postfix);
    return ToString(key) + std::string(postfix);
}

template <typename T>
void PlayerPrefsManager::ISaver<T>::Save() {
    PlayerPrefs::Save();
}

// The forms without a postfix pass an empty one, so both kinds of call share the same checks and
// the same move.
template <typename T>
T PlayerPrefsManager::ISaver<T>::GetValue(EPlayerPrefsKey key, const T& defaultValue, bool withUserId) {
    return GetValue(key, std::string_view{}, defaultValue, withUserId);
}

template <typename T>
T PlayerPrefsManager::ISaver<T>::GetValue(EPlayerPrefsKey key, std::string_view postfix, const T& defaultValue,
                                          bool withUserId) {
    if (RejectPostfix(postfix)) return defaultValue;
    const std::string storedKey = GetKey(key, withUserId, postfix);
    // A read can therefore write. With the language code "en", a missing "en_coins" and a stored
    // "_coins" of 50, the 50 moves to "en_coins" and "_coins" is removed. After a switch to
    // another language neither key exists for it, so the default is returned. If the language key
    // is already there, the global one is left alone.
    if (withUserId && !PlayerPrefs::HasKey(storedKey)) {
        // Data saved before the key became per language moves into the current language, once.
        const std::string globalKey = GetKey(key, false, postfix);
        if (PlayerPrefs::HasKey(globalKey)) {
            // Uses the overloads that take a stored key, so the move does not raise onChangeValue.
            SetValue(storedKey, GetValue(globalKey, defaultValue));
            PlayerPrefs::DeleteKey(globalKey);
            Save();  // copy and removal commit together
        }
    }
    return GetValue(storedKey, defaultValue);
}

template <typename T>
void PlayerPrefsManager::ISaver<T>::SetValue(EPlayerPrefsKey key, const T& value, bool withUserId, bool autoSave) {
    SetValue(key, std::string_view{}, value, withUserId, autoSave);
}

template <typename T>
void PlayerPrefsManager::ISaver<T>::SetValue(EPlayerPrefsKey key, std::string_view postfix, const T& value,
                                             bool withUserId, bool autoSave) {
    if (RejectPostfix(postfix)) return;
    // The value is in the store, and saved if asked, before the event is raised, so a handler that
    // reads the key gets the new value. The event names only the key, not the postfix or language,
    // and is raised even when the value is the same as before.
    SetValue(GetKey(key, withUserId, postfix), value);
    if (autoSave) Save();
    PlayerPrefsManager::onChangeValue.Invoke(key);
}

// A saver adds just the two raw store calls for its type. Overriding them would hide the inherited
// overloads that take an EPlayerPrefsKey, so the using lines bring those back.
class PlayerPrefsManager::IntSaver : public ISaver<int> {
public:
    using ISaver<int>::ISaver;
    using ISaver<int>::GetValue;
    using ISaver<int>::SetValue;
    int GetValue(const std::string& key, const int& defaultValue) override {
        return PlayerPrefs::GetInt(key, defaultValue);
    }
    void SetValue(const std::string& key, const int& value) override { PlayerPrefs::SetInt(key, value); }
};

class PlayerPrefsManager::FloatSaver : public ISaver<float> {
public:
    using ISaver<float>::ISaver;
    using ISaver<float>::GetValue;
    using ISaver<float>::SetValue;
    float GetValue(const std::string& key, const float& defaultValue) override {
        return PlayerPrefs::GetFloat(key, defaultValue);
    }
    void SetValue(const std::string& key, const float& value) override { PlayerPrefs::SetFloat(key, value); }
};

class PlayerPrefsManager::StringSaver : public ISaver<std::string> {
public:
    using ISaver<std::string>::ISaver;
    using ISaver<std::string>::GetValue;
    using ISaver<std::string>::SetValue;
    std::string GetValue(const std::string& key, const std::string& defaultValue) override {
        return PlayerPrefs::GetString(key, defaultValue);
    }
    void SetValue(const std::string& key, const std::string& value) override { PlayerPrefs::SetString(key, value); }
};

// Bools are kept as the ints 1 and 0, which is why IsMarked can read a marker through GetInt.
class PlayerPrefsManager::BoolSaver : public ISaver<bool> {
public:
    using ISaver<bool>::ISaver;
    using ISaver<bool>::GetValue;
    using ISaver<bool>::SetValue;
    // True only for a stored 1.
    bool GetValue(const std::string& key, const bool& defaultValue) override {
        // Tells a missing key from a stored 0: missing gives the default, while 0 and also 2 give
        // false.
        if (!PlayerPrefs::HasKey(key)) return defaultValue;
        return PlayerPrefs::GetInt(key, 0) == 1;
    }
    void SetValue(const std::string& key, const bool& value) override { PlayerPrefs::SetInt(key, value ? 1 : 0); }
};

// Dates are kept as text in TimestampFormat. Reading and writing must use the same format; if it
// changes, saved dates that no longer parse read as the default.
class PlayerPrefsManager::DateTimeSaver : public ISaver<engine::DateTime> {
public:
    using ISaver<engine::DateTime>::ISaver;
    using ISaver<engine::DateTime>::GetValue;
    using ISaver<engine::DateTime>::SetValue;
    engine::DateTime GetValue(const std::string& key, const engine::DateTime& defaultValue) override {
        const std::string text = PlayerPrefs::GetString(key, "");
        engine::DateTime parsed;
        // Text that does not parse is treated like a missing entry, so the caller cannot tell the
        // two apart.
        if (text.empty() || !engine::DateTime::TryParseExact(text, TimestampFormat, parsed)) return defaultValue;
        return parsed;
    }
    void SetValue(const std::string& key, const engine::DateTime& value) override {
        PlayerPrefs::SetString(key, value.ToString(TimestampFormat));
    }
};

namespace {

// Each saver is built at its first use, so the calls do not depend on the order in which static
// objects of other files are set up. It receives GetKey, which gives its keys the stored form with
// "_".
PlayerPrefsManager::IntSaver& Ints() {
    static PlayerPrefsManager::IntSaver saver(&PlayerPrefsManager::GetKey);
    return saver;
}
PlayerPrefsManager::FloatSaver& Floats() {
    static PlayerPrefsManager::FloatSaver saver(&PlayerPrefsManager::GetKey);
    return saver;
}
PlayerPrefsManager::StringSaver& Strings() {
    static PlayerPrefsManager::StringSaver saver(&PlayerPrefsManager::GetKey);
    return saver;
}
PlayerPrefsManager::BoolSaver& Bools() {
    static PlayerPrefsManager::BoolSaver saver(&PlayerPrefsManager::GetKey);
    return saver;
}
PlayerPrefsManager::DateTimeSaver& Dates() {
    static PlayerPrefsManager::DateTimeSaver saver(&PlayerPrefsManager::GetKey);
    return saver;
}

}  // namespace

// For coins this gives "_coins" globally, "_coins_a" with the postfix "_a", and "en_coins" under
// the language code "en". The "_" stays even without a language, and the clearing in
// PlayerDataManager relies on it to recognise global keys. Changing this form would cut off the
// data already saved.
std::string PlayerPrefsManager::GetKey(EPlayerPrefsKey key, bool withUserId, std::string_view postfix) {
    std::string stored = withUserId ? UserID() : std::string();
    stored += "_";
    stored += ToString(key);
    stored += postfix;
    return stored;
}

// The user part of a key is the current language code, so values stored with withUserId differ
// from language to language.
std::string PlayerPrefsManager::UserID() { return LocalizationManager::CurrentLanguageCodeString(); }

// Accepts 1 to 64 characters, so a postfix of 65 is refused. An empty one is refused as well,
// which is why callers test for empty first.
bool PlayerPrefsManager::IsSafePostfix(std::string_view postfix) {
    if (postfix.empty() || postfix.size() > 64) return false;
    for (char c : postfix) {
        // The ranges are written out so that the result does not depend on the locale, and bytes
        // outside ASCII fail.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

int PlayerPrefsManager::GetInt(EPlayerPrefsKey key, int defaultValue, bool withUserId) {
    return Ints().GetValue(key, defaultValue, withUserId);
}
int PlayerPrefsManager::GetInt(EPlayerPrefsKey key, std::string_view postfix, int defaultValue, bool withUserId) {
    return Ints().GetValue(key, postfix, defaultValue, withUserId);
}
void PlayerPrefsManager::SetInt(EPlayerPrefsKey key, int value, bool withUserId, bool autosave) {
    Ints().SetValue(key, value, withUserId, autosave);
}
void PlayerPrefsManager::SetInt(EPlayerPrefsKey key, std::string_view postfix, int value, bool withUserId,
                                bool autosave) {
    Ints().SetValue(key, postfix, value, withUserId, autosave);
}
int PlayerPrefsManager::IncInt(EPlayerPrefsKey key, int value, bool withUserId, bool autosave) {
    return IncInt(key, {}, value, withUserId, autosave);
}
int PlayerPrefsManager::IncInt(EPlayerPrefsKey key, std::string_view postfix, int value, bool withUserId,
                               bool autosave) {
    // A missing entry counts as 0, so adding 3 stores and returns 3. The sum must fit an int, as
    // it is not checked. With a refused postfix the read gives 0 and the write is skipped, so the
    // value itself is returned and nothing is stored.
    const int sum = GetInt(key, postfix, 0, withUserId) + value;
    SetInt(key, postfix, sum, withUserId, autosave);
    return sum;
}

float PlayerPrefsManager::GetFloat(EPlayerPrefsKey key, float defaultValue, bool withUserId) {
    return Floats().GetValue(key, defaultValue, withUserId);
}
float PlayerPrefsManager::GetFloat(EPlayerPrefsKey key, std::string_view postfix, float defaultValue,
                                   bool withUserId) {
    return Floats().GetValue(key, postfix, defaultValue, withUserId);
}
void PlayerPrefsManager::SetFloat(EPlayerPrefsKey key, float value, bool withUserId, bool autosave) {
    Floats().SetValue(key, value, withUserId, autosave);
}
void PlayerPrefsManager::SetFloat(EPlayerPrefsKey key, std::string_view postfix, float value, bool withUserId,
                                  bool autosave) {
    Floats().SetValue(key, postfix, value, withUserId, autosave);
}

std::string PlayerPrefsManager::GetString(EPlayerPrefsKey key, const std::string& defaultValue, bool withUserId) {
    return Strings().GetValue(key, defaultValue, withUserId);
}
std::string PlayerPrefsManager::GetString(EPlayerPrefsKey key, std::string_view postfix,
                                          const std::string& defaultValue, bool withUserId) {
    return Strings().GetValue(key, postfix, defaultValue, withUserId);
}
void PlayerPrefsManager::SetString(EPlayerPrefsKey key, const std::string& value, bool withUserId, bool autosave) {
    Strings().SetValue(key, value, withUserId, autosave);
}
void PlayerPrefsManager::SetString(EPlayerPrefsKey key, std::string_view postfix, const std::string& value,
                                   bool withUserId, bool autosave) {
    Strings().SetValue(key, postfix, value, withUserId, autosave);
}

bool PlayerPrefsManager::GetBool(EPlayerPrefsKey key, bool defaultValue, bool withUserId) {
    return Bools().GetValue(key, defaultValue, withUserId);
}
bool PlayerPrefsManager::GetBool(EPlayerPrefsKey key, std::string_view postfix, bool defaultValue, bool withUserId) {
    return Bools().GetValue(key, postfix, defaultValue, withUserId);
}
void PlayerPrefsManager::SetBool(EPlayerPrefsKey key, bool value, bool withUserId, bool autosave) {
    Bools().SetValue(key, value, withUserId, autosave);
}
void PlayerPrefsManager::SetBool(EPlayerPrefsKey key, std::string_view postfix, bool value, bool withUserId,
                                 bool autosave) {
    Bools().SetValue(key, postfix, value, withUserId, autosave);
}

// Returns the default both for a missing date and for one that cannot be parsed.
engine::DateTime PlayerPrefsManager::GetDateTime(EPlayerPrefsKey key, engine::DateTime defaultValue, bool withUserId) {
    return Dates().GetValue(key, defaultValue, withUserId);
}
engine::DateTime PlayerPrefsManager::GetDateTime(EPlayerPrefsKey key, std::string_view postfix,
                                                 engine::DateTime defaultValue, bool withUserId) {
    return Dates().GetValue(key, postfix, defaultValue, withUserId);
}
void PlayerPrefsManager::SetDateTime(EPlayerPrefsKey key, engine::DateTime value, bool withUserId, bool autosave) {
    Dates().SetValue(key, value, withUserId, autosave);
}
void PlayerPrefsManager::SetDateTime(EPlayerPrefsKey key, std::string_view postfix, engine::DateTime value,
                                     bool withUserId, bool autosave) {
    Dates().SetValue(key, postfix, value, withUserId, autosave);
}

// Looks at exactly one key. Unlike the reads, it does not fall back to the global entry when a
// language key is asked for.
bool PlayerPrefsManager::HasKey(EPlayerPrefsKey key, std::string_view postfix, bool withUserId) {
    if (RejectPostfix(postfix)) return false;
    return PlayerPrefs::HasKey(GetKey(key, withUserId, postfix));
}

bool PlayerPrefsManager::IsMarked(EPlayerPrefsKey key, std::string_view postfix, bool withUserId) {
    // Presence is tested first, because the -1 default below would make a missing entry look
    // marked. For a language key a global entry counts too, since GetInt is about to move it over.
    if (!HasKey(key, postfix, withUserId) && !(withUserId && HasKey(key, postfix, false))) return false;
    // A stored 0 is not marked and a stored 1 is. An entry for which GetInt falls back to -1
    // counts as marked.
    return GetInt(key, postfix, -1, withUserId) != 0;
}

// Removes one exact key and raises no onChangeValue. Deleting a language key leaves a global entry
// of the same name, which the next read for a language would move in.
void PlayerPrefsManager::DeleteKey(EPlayerPrefsKey key, std::string_view postfix, bool withUserId, bool autosave) {
    if (RejectPostfix(postfix)) return;
    DeleteKey(GetKey(key, withUserId, postfix), autosave);
}

bool PlayerPrefsManager::HasKey(const std::string& storedKey) { return PlayerPrefs::HasKey(storedKey); }

void PlayerPrefsManager::DeleteKey(const std::string& storedKey, bool autosave) {
    // A missing key returns before the save, so autosave does not write out other pending changes
    // in that case.
    if (!PlayerPrefs::HasKey(storedKey)) return;
    PlayerPrefs::DeleteKey(storedKey);
    if (autosave) Save();
}

// The key is used as given, so it must already have its full stored form, including any "_" or
// language code.
int PlayerPrefsManager::GetStoredInt(const std::string& storedKey, int defaultValue) {
    return Ints().GetValue(storedKey, defaultValue);
}

// Raises no onChangeValue, because a stored key need not belong to an EPlayerPrefsKey.
void PlayerPrefsManager::SetStoredInt(const std::string& storedKey, int value, bool autosave) {
    Ints().SetValue(storedKey, value);
    if (autosave) Save();
}

std::string PlayerPrefsManager::GetStoredString(const std::string& storedKey, const std::string& defaultValue) {
    return Strings().GetValue(storedKey, defaultValue);
}

void PlayerPrefsManager::SetStoredString(const std::string& storedKey, const std::string& value, bool autosave) {
    Strings().SetValue(storedKey, value);
    if (autosave) Save();
}

// Removes the main keys too; PlayerDataManager::ClearData is the way to clear while keeping them.
void PlayerPrefsManager::DeleteAll(bool autosave) {
    PlayerPrefs::DeleteAll();
    if (autosave) Save();
}

void PlayerPrefsManager::Save() { PlayerPrefs::Save(); }

// Returns a separate map, so changing it has no effect until it is passed to ReplaceAll.
std::map<std::string, PlayerPrefsManager::StoredValue> PlayerPrefsManager::ReadAll() { return PlayerPrefs::Entries(); }

// The map is the whole new content: an entry left out of it is dropped. The result must be
// checked, as false means that the replacement did not happen.
bool PlayerPrefsManager::ReplaceAll(const std::map<std::string, StoredValue>& entries) {
    return PlayerPrefs::ReplaceAll(entries);
}

// The template bodies are defined in this source file, so other files can use them only for the
// types instantiated here. A new value type needs its own line as well as a saver class.
template class PlayerPrefsManager::ISaver<int>;
template class PlayerPrefsManager::ISaver<float>;
template class PlayerPrefsManager::ISaver<std::string>;
template class PlayerPrefsManager::ISaver<bool>;
template class PlayerPrefsManager::ISaver<engine::DateTime>;

}  // namespace Vantor
