#pragma once
// A flag holding a value of type T.
#include "foundation/IStateParam.h"

namespace Vantor {

template <typename T>
class BaseStateParam : public IStateParam {
public:
    using IStateParam::IStateParam;

    virtual void ResetValue(bool silent) { SetValue(T{}, silent); }
    // Stores the value; unless silent, runs the change callback; logs when enabled.
    virtual void SetValue(T value, bool silent) {
        _value = value;
        Changed(silent);
    }
    T Value() const { return _value; }

protected:
    T _value{};
};

}  // namespace Vantor
