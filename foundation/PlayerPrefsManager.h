#pragma once
// The only access to the saved data. A stored key is the language code (per-language entries
// only), "_", the key's member name and an optional postfix: "_coins", "ru_locations3".
// Booleans are stored as 1/0 (true only for 1), dates as "yyyyMMddHHmmssfff".
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/EPlayerPrefsKey.h"

namespace Vantor {

class PlayerPrefsManager {
public:
    using KeyBuilder = std::function<std::string(EPlayerPrefsKey key, bool withUserId, std::string_view postfix)>;

    // Typed access to the store, one object per value type.
    template <typename T>
    class ISaver {
    public:
        explicit ISaver(KeyBuilder getKey) : _getKey(std::move(getKey)) {}
        virtual ~ISaver() = default;

        virtual T GetValue(EPlayerPrefsKey key, const T& defaultValue, bool withUserId);
        virtual T GetValue(EPlayerPrefsKey key, std::string_view postfix, const T& defaultValue, bool withUserId);
        virtual void SetValue(EPlayerPrefsKey key, const T& value, bool withUserId, bool autoSave);
        virtual void SetValue(EPlayerPrefsKey key, std::string_view postfix, const T& value, bool withUserId,
                              bool autoSave);
        // On the stored key text.
        virtual T GetValue(const std::string& key, const T& defaultValue) = 0;
        virtual void SetValue(const std::string& key, const T& value) = 0;

        std::string GetKey(EPlayerPrefsKey key, bool withUserId, std::string_view postfix) const;
        static void Save();

    protected:
        KeyBuilder _getKey;
    };

    class IntSaver;
    class FloatSaver;
    class StringSaver;
    class BoolSaver;
    class DateTimeSaver;

    static int GetInt(EPlayerPrefsKey key, int defaultValue = 0, bool withUserId = false);
    static int GetInt(EPlayerPrefsKey key, std::string_view postfix, int defaultValue, bool withUserId);
    static void SetInt(EPlayerPrefsKey key, int value, bool withUserId = false, bool autosave = true);
    static void SetInt(EPlayerPrefsKey key, std::string_view postfix, int value, bool withUserId, bool autosave);
    // Adds to the current value (an absent entry counts as 0) and returns the sum.
    static int IncInt(EPlayerPrefsKey key, int value, bool withUserId = false, bool autosave = true);
    static int IncInt(EPlayerPrefsKey key, std::string_view postfix, int value, bool withUserId, bool autosave);

    static float GetFloat(EPlayerPrefsKey key, float defaultValue = 0.0f, bool withUserId = false);
    static float GetFloat(EPlayerPrefsKey key, std::string_view postfix, float defaultValue, bool withUserId);
    static void SetFloat(EPlayerPrefsKey key, float value, bool withUserId = false, bool autosave = true);
    static void SetFloat(EPlayerPrefsKey key, std::string_view postfix, float value, bool withUserId, bool autosave);

    static std::string GetString(EPlayerPrefsKey key, const std::string& defaultValue = {}, bool withUserId = false);
    static std::string GetString(EPlayerPrefsKey key, std::string_view postfix, const std::string& defaultValue,
                                 bool withUserId);
    static void SetString(EPlayerPrefsKey key, const std::string& value, bool withUserId = false, bool autosave = true);
    static void SetString(EPlayerPrefsKey key, std::string_view postfix, const std::string& value, bool withUserId,
                          bool autosave);

    static bool GetBool(EPlayerPrefsKey key, bool defaultValue = false, bool withUserId = false);
    static bool GetBool(EPlayerPrefsKey key, std::string_view postfix, bool defaultValue, bool withUserId);
    static void SetBool(EPlayerPrefsKey key, bool value, bool withUserId = false, bool autosave = true);
    static void SetBool(EPlayerPrefsKey key, std::string_view postfix, bool value, bool withUserId, bool autosave);

    static engine::DateTime GetDateTime(EPlayerPrefsKey key, engine::DateTime defaultValue = engine::DateTime::MinValue(),
                                        bool withUserId = false);
    static engine::DateTime GetDateTime(EPlayerPrefsKey key, std::string_view postfix, engine::DateTime defaultValue,
                                        bool withUserId);
    static void SetDateTime(EPlayerPrefsKey key, engine::DateTime value, bool withUserId = false, bool autosave = true);
    static void SetDateTime(EPlayerPrefsKey key, std::string_view postfix, engine::DateTime value, bool withUserId,
                            bool autosave);

    static bool HasKey(EPlayerPrefsKey key, std::string_view postfix = {}, bool withUserId = false);
    // A one-time marker (a reward given, a value used up): set unless absent or a readable false
    // (0). One that cannot be read counts as set, so what it guards is never given twice.
    static bool IsMarked(EPlayerPrefsKey key, std::string_view postfix = {}, bool withUserId = false);
    static void DeleteKey(EPlayerPrefsKey key, std::string_view postfix = {}, bool withUserId = false,
                          bool autosave = true);
    // On the stored key text.
    static bool HasKey(const std::string& storedKey);
    static void DeleteKey(const std::string& storedKey, bool autosave);
    // Values under a stored key text that no EPlayerPrefsKey builds (developer switches).
    static int GetStoredInt(const std::string& storedKey, int defaultValue);
    static void SetStoredInt(const std::string& storedKey, int value, bool autosave);
    static std::string GetStoredString(const std::string& storedKey, const std::string& defaultValue);
    static void SetStoredString(const std::string& storedKey, const std::string& value, bool autosave);
    // Every entry of the store, also those written without this class.
    static void DeleteAll(bool autosave = true);
    static void Save();

    static std::string GetKey(EPlayerPrefsKey key, bool withUserId, std::string_view postfix = {});
    // The current language code.
    static std::string UserID();

    // A postfix taken from outside input (a deep link's value): letters, digits, '_' and '-',
    // 1 to 64 characters.
    static bool IsSafePostfix(std::string_view postfix);

    // One stored value with its native kind, for whole-store operations.
    using StoredValue = std::variant<int, float, std::string>;
    // Every stored key (as text) with its value.
    static std::map<std::string, StoredValue> ReadAll();
    // Replaces the whole store with these entries and commits them in one transaction;
    // false (store unchanged) when the commit fails.
    static bool ReplaceAll(const std::map<std::string, StoredValue>& entries);

    // Raised with the key after every write through this class.
    static inline engine::Event<EPlayerPrefsKey> onChangeValue;

    static constexpr std::string_view TimestampFormat = "yyyyMMddHHmmssfff";
};

}  // namespace Vantor
