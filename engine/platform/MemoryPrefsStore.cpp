/*
 * Applies a commit to a map in the order that PrefsChanges asks for: the full clear first, then
 * the deleted keys, then the new values. A failing store returns before it touches anything, so a
 * commit counts whole or not at all.
 */
#include "engine/platform/MemoryPrefsStore.h"

namespace engine {

bool MemoryPrefsStore::Commit(const PrefsChanges& changes)
{
    if (failing_)
        return false;
    if (changes.deleteAll)
        committed_.clear();
    for (const auto& key : changes.deleted)
        committed_.erase(key);
    for (const auto& [key, value] : changes.set)
        committed_[key] = value;
    ++commits_;
    if (onCommit_)
        onCommit_(committed_);
    return true;
}

bool MemoryPrefsStore::ReplaceAll(const PrefsMap& values)
{
    if (failing_)
        return false;
    committed_ = values;
    ++commits_;
    if (onCommit_)
        onCommit_(committed_);
    return true;
}

} // namespace engine
