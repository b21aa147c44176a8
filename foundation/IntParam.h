#pragma once
// A count of open windows: active while above 0; only the 0-to-1 and 1-to-0 steps run the
// change callback, and the count never goes below 0.
#include "foundation/BaseStateParam.h"

namespace Vantor {

class IntParam : public BaseStateParam<int> {
public:
    using BaseStateParam<int>::BaseStateParam;

    bool IsActive() const override;
    void OnActiveAction(const std::any& data) override;
    void OnInactiveAction(const std::any& data) override;
};

}  // namespace Vantor
