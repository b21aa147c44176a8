#pragma once
// On between its set and clear actions; every set or clear action runs the change callback.
#include "foundation/BaseStateParam.h"

namespace Vantor {

class BoolParam : public BaseStateParam<bool> {
public:
    using BaseStateParam<bool>::BaseStateParam;

    bool IsActive() const override;
    void OnActiveAction(const std::any& data) override;
    void OnInactiveAction(const std::any& data) override;
};

}  // namespace Vantor
