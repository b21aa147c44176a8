/*
 * Serves remote configuration from disk in two steps: Fetch reads the values and sets them aside,
 * and Activate moves them into the table that Keys and GetValue read. The reading happens inside
 * Fetch, so the task it returns is already finished. A failed read leaves the fetched and active
 * values as they were and shows in Info.
 */
#include "sdk/mobile/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"

namespace sdk::mobile {

namespace {

class FinishedFetch : public IFetchTask {
public:
    explicit FinishedFetch(TaskState state) : _state(state) {}
    TaskState State() const override { return _state; }

private:
    TaskState _state;
};

// A flat object of texts; other scalars keep their JSON text.
IRemoteConfigService::NamedTexts ToTexts(const nlohmann::ordered_json& root) {
    // Thrown within the try of ReadServerValues, so a JSON array or bare number fails the fetch
    // just as bad syntax does.
    if (!root.is_object()) throw std::invalid_argument("not a JSON object");
    IRemoteConfigService::NamedTexts texts;
    // `{"a": 5, "b": "x"}` gives the texts 5 and x; a nested object or array is not refused but
    // dumped to its JSON text.
    for (const auto& [name, value] : root.items())
        texts.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    return texts;
}

}  // namespace

std::optional<IRemoteConfigService::NamedTexts> LocalRemoteConfig::ReadServerValues() const {
    const auto path = (_folder.empty() ? engine::Application::PersistentDataPath() : _folder) / FileName;
    try {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            return ToTexts(nlohmann::ordered_json::parse(text.str()));
        }
        const auto packed = engine::Resources::LoadText(PackedDefaults);
        // Having neither source is a success with no values, so a later Activate empties the
        // active ones.
        if (!packed) return NamedTexts{};
        return ToTexts(nlohmann::ordered_json::parse(*packed));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Remote configuration (local) -> unreadable values: ") + e.what());
        return std::nullopt;
    }
}

std::shared_ptr<IFetchTask> LocalRemoteConfig::Fetch(double cacheExpirationSeconds) {
    const engine::DateTime now = engine::Clock::UtcNow();
    // After a failed fetch this shortcut is off and the next call reads again. With an expiration
    // of 60, a call 59 s after a success is answered without reading, and one at 60 s reads.
    if (_hasFetched && _info.lastFetchStatus == LastFetchStatus::Success &&
        (now - _info.fetchTime).TotalSeconds() < cacheExpirationSeconds)
        return std::make_shared<FinishedFetch>(TaskState::Completed);
    auto values = ReadServerValues();
    if (!values) {
        // `fetchTime` stays untouched, since it marks the last success.
        _info.lastFetchStatus = LastFetchStatus::Failure;
        _info.lastFetchFailureReason = FetchFailureReason::Error;
        return std::make_shared<FinishedFetch>(TaskState::Faulted);
    }
    _hasFetched = true;
    _fetched = std::move(*values);
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.fetchTime = now;
    return std::make_shared<FinishedFetch>(TaskState::Completed);
}

bool LocalRemoteConfig::Activate() {
    if (!_fetched) return false;
    _values.active = std::move(*_fetched);
    // A moved-from optional still holds a value, so without the reset a second Activate would
    // return true and replace the active values with whatever the move left.
    _fetched.reset();
    return true;
}

}  // namespace sdk::mobile
