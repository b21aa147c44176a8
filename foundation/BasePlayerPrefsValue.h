#pragma once
// A saved value bound to one key: `Value()` reads it (the default when absent), `SetValue`
// writes it, saved at once unless told otherwise.
#include "foundation/EPlayerPrefsKey.h"

namespace Vantor {

template <typename T>
class BasePlayerPrefsValue {
public:
    BasePlayerPrefsValue(EPlayerPrefsKey key, T defaultValue, bool withUserId)
        : Key(key), WithUserId(withUserId), DefaultValue(std::move(defaultValue)) {}
    virtual ~BasePlayerPrefsValue() = default;

    T Value() { return GetValue(); }
    void SetValue(const T& value) { SetValue(value, true); }
    T GetValue() { return GetValue(Key, DefaultValue, WithUserId); }
    void SetValue(const T& value, bool autosave) { SetValue(Key, value, WithUserId, autosave); }

    EPlayerPrefsKey Key;
    bool WithUserId;
    T DefaultValue;

protected:
    virtual T GetValue(EPlayerPrefsKey key, const T& defaultValue, bool withUserId) = 0;
    virtual void SetValue(EPlayerPrefsKey key, const T& value, bool withUserId, bool autosave) = 0;
};

}  // namespace Vantor
