/*
 * Lets a key-bound text value read and write through the string calls of PlayerPrefsManager,
 * passing the key, default and both flags on unchanged.
 */
#include "foundation/PlayerPrefsStringValue.h"

#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

std::string PlayerPrefsStringValue::GetValue(EPlayerPrefsKey key, const std::string& defaultValue, bool withUserId) {
    return PlayerPrefsManager::GetString(key, defaultValue, withUserId);
}

void PlayerPrefsStringValue::SetValue(EPlayerPrefsKey key, const std::string& value, bool withUserId, bool autosave) {
    PlayerPrefsManager::SetString(key, value, withUserId, autosave);
}

}  // namespace Vantor
