#pragma once
// A hash set stored as a list: members are appended to `values` before storing (removed members
// stay listed), and the set is rebuilt from `values` after loading.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor {

template <typename T>
class SerializableHashSet : public std::unordered_set<T> {
public:
    void OnBeforeSerialize() {
        for (const T& item : *this)
            if (std::find(values.begin(), values.end(), item) == values.end()) values.push_back(item);
    }

    void OnAfterDeserialize() {
        this->clear();
        this->insert(values.begin(), values.end());
    }

    std::vector<T> values;
};

template <typename T>
void to_json(nlohmann::json& j, SerializableHashSet<T> set) {
    set.OnBeforeSerialize();
    j = set.values;
}

template <typename T>
void from_json(const nlohmann::json& j, SerializableHashSet<T>& set) {
    set.values = j.get<std::vector<T>>();
    set.OnAfterDeserialize();
}

}  // namespace Vantor
