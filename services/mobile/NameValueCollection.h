#pragma once
// Name-value pairs of a link's query, in order. Names match without regard to (ASCII) case; a
// name may occur several times, and reading it gives all its values joined by commas.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::Firebase {

class NameValueCollection {
public:
    NameValueCollection() = default;
    NameValueCollection(std::initializer_list<std::pair<std::string, std::string>> entries) : _entries(entries) {}

    void Add(std::string name, std::string value) { _entries.emplace_back(std::move(name), std::move(value)); }
    // All values of the name joined by ",", or none when it is absent.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }

    bool operator==(const NameValueCollection& other) const = default;

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

}  // namespace Vantor::Firebase
