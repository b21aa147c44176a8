#pragma once
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefsMap = std::map<std::string, PrefValue>;

// A batch of changes committed together.
struct PrefsChanges {
    bool deleteAll = false;          // applied first
    std::set<std::string> deleted;
    PrefsMap set;
    bool Empty() const { return !deleteAll && deleted.empty() && set.empty(); }
};

// Where PlayerPrefs keeps its values. Commit and ReplaceAll apply all or nothing.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual PrefsMap Load() = 0;
    virtual bool Commit(const PrefsChanges& changes) = 0;
    virtual bool ReplaceAll(const PrefsMap& values) = 0;
    // False when nothing can be saved (a store opened read-only, or none could be opened): the
    // game runs on with its changes in memory.
    virtual bool IsWritable() const { return true; }
};

} // namespace engine
