#pragma once

namespace Vantor {

// One reward entry: an item and how many of it (coins, pieces, seconds). Never changes.
template <typename T>
class BaseRewardItem {
public:
    BaseRewardItem(T type, int count) : _entityType(type), _entityCount(count) {}

    T EntityType() const { return _entityType; }
    int EntityCount() const { return _entityCount; }
    bool Equals(T type) const { return _entityType == type; }

    bool operator==(const BaseRewardItem&) const = default;

private:
    T _entityType;
    int _entityCount;
};

}  // namespace Vantor
