/*
 * Connects the int value class to the preferences: both overrides forward to PlayerPrefsManager,
 * which builds the key, saves and announces the change.
 */
#include "foundation/PlayerPrefsIntValue.h"

#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

int PlayerPrefsIntValue::GetValue(EPlayerPrefsKey key, const int& defaultValue, bool withUserId) {
    return PlayerPrefsManager::GetInt(key, defaultValue, withUserId);
}

void PlayerPrefsIntValue::SetValue(EPlayerPrefsKey key, const int& value, bool withUserId, bool autosave) {
    PlayerPrefsManager::SetInt(key, value, withUserId, autosave);
}

}  // namespace Vantor
