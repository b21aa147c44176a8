#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"

namespace sdk::mobile {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime throttledEndTime;  // UTC; fetching is refused until then
    engine::DateTime fetchTime;         // UTC; the last successful fetch
};

enum class TaskState { Running, Completed, Faulted, Canceled };

// A fetch in flight; polled on the main thread.
class IFetchTask {
public:
    virtual ~IFetchTask() = default;
    virtual TaskState State() const = 0;
    bool IsDone() const { return State() != TaskState::Running; }
};

// Remote configuration: values by key name, all texts. Reads answer the activated value of a key,
// else its registered default.
class IRemoteConfigService {
public:
    using NamedTexts = std::vector<std::pair<std::string, std::string>>;

    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const NamedTexts& defaults) = 0;
    // A fetch answered from the last fetched values while they are younger than the expiration.
    virtual std::shared_ptr<IFetchTask> Fetch(double cacheExpirationSeconds) = 0;
    // Makes the fetched values the active ones; false when there was nothing new.
    virtual bool Activate() = 0;
    virtual FetchInfo Info() const = 0;
    // Every key with a default or an active value: the defaults' order, then new keys.
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace sdk::mobile
