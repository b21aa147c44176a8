/*
 * Supplies the int reads and writes for the generic saved value by overriding its two keyed access
 * methods.
 */
#pragma once
// A saved int bound to one key.
#include "foundation/BasePlayerPrefsValue.h"

namespace Vantor {

// The using lines keep the base overloads visible, which the two overrides would otherwise hide.
class PlayerPrefsIntValue : public BasePlayerPrefsValue<int> {
public:
    using BasePlayerPrefsValue<int>::BasePlayerPrefsValue;
    using BasePlayerPrefsValue<int>::GetValue;
    using BasePlayerPrefsValue<int>::SetValue;

protected:
    int GetValue(EPlayerPrefsKey key, const int& defaultValue, bool withUserId) override;
    void SetValue(EPlayerPrefsKey key, const int& value, bool withUserId, bool autosave) override;
};

}  // namespace Vantor
