#pragma once
// Base of every config asset: design data read from a JSON asset under Resources.
namespace Vantor {

class IProjectConfigs {
public:
    virtual ~IProjectConfigs() = default;
};

// A config asset that scenes or other assets reference (no fixed path).
template <typename T>
class IProjectConfigsT : public IProjectConfigs {};

}  // namespace Vantor
