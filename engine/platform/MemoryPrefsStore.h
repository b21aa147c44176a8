#pragma once
#include "engine/platform/PrefsStore.h"

#include <functional>

namespace engine {

// A store in memory (tests): Committed() is what a file would hold after the last Save.
class MemoryPrefsStore : public PrefsStore {
public:
    MemoryPrefsStore() = default;
    explicit MemoryPrefsStore(PrefsMap initial) : committed_(std::move(initial)) {}

    PrefsMap Load() override { return committed_; }
    bool Commit(const PrefsChanges& changes) override;
    bool ReplaceAll(const PrefsMap& values) override;

    const PrefsMap& Committed() const { return committed_; }
    int CommitCount() const { return commits_; }
    // Makes the next commits fail (all or nothing), to test error paths.
    void SetFailing(bool failing) { failing_ = failing; }
    // A store that cannot save at all (as one opened read-only).
    void SetWritable(bool writable) { writable_ = writable; }
    bool IsWritable() const override { return writable_; }
    // Called with the committed content after each commit: what a file would hold if the
    // process were killed right then.
    void SetOnCommit(std::function<void(const PrefsMap&)> onCommit) { onCommit_ = std::move(onCommit); }

private:
    PrefsMap committed_;
    int commits_ = 0;
    bool failing_ = false;
    bool writable_ = true;
    std::function<void(const PrefsMap&)> onCommit_;
};

} // namespace engine
