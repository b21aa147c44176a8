/*
 * Joins the key binding of its base class to the text entries of the store by overriding two
 * protected hooks. The using declarations keep the base's other overloads visible, which the
 * overrides would otherwise hide.
 */
#pragma once
// A saved text bound to one key.
#include <string>

#include "foundation/BasePlayerPrefsValue.h"

namespace Vantor {

class PlayerPrefsStringValue : public BasePlayerPrefsValue<std::string> {
public:
    using BasePlayerPrefsValue<std::string>::BasePlayerPrefsValue;
    using BasePlayerPrefsValue<std::string>::GetValue;
    using BasePlayerPrefsValue<std::string>::SetValue;

protected:
    std::string GetValue(EPlayerPrefsKey key, const std::string& defaultValue, bool withUserId) override;
    void SetValue(EPlayerPrefsKey key, const std::string& value, bool withUserId, bool autosave) override;
};

}  // namespace Vantor
