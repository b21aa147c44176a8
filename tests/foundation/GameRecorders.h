/*
 * Collects, in order of arrival, what the game publishes on its action bus and as analytics calls,
 * so that a test can count or look it up afterwards. Each recorder subscribes in its constructor
 * and unsubscribes with the kept token in its destructor. The callback holds the recorder's
 * address, so a recorder has to stay where it was built. Lookups search from the back, which makes
 * the latest match win, and clearing drops the history but not the subscription.
 */
#pragma once
// Recorders of the game's bus actions and analytics events for test worlds:
//   auto& actions = world.Recorder<Vantor::Testing::GameActionsRecorder>();
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "foundation/AnyValue.h"
#include "foundation/GameEventsManager.h"
#include "services/AnalyticsManager.h"
#include "shell/LowerLayersLinks.h"

namespace Vantor::Testing {

class GameActionsRecorder {
public:
    struct Entry {
        EGameAction action;
        std::any data;
    };

    // The global scope is used because it survives scene unloads, so one recorder can follow a
    // test across scenes.
    GameActionsRecorder() { _token = GameEventsManager::onHappenedGlobalAction.Add(GameEventsManager::ActionEvent::Function(
                                [this](EGameAction action, const std::any& data) { entries.push_back({action, data}); })); }
    ~GameActionsRecorder() { GameEventsManager::onHappenedGlobalAction.Remove(_token); }

    std::vector<EGameAction> Actions() const {
        std::vector<EGameAction> out;
        for (const auto& e : entries) out.push_back(e.action);
        return out;
    }
    int Count(EGameAction action) const {
        int n = 0;
        for (const auto& e : entries) n += e.action == action ? 1 : 0;
        return n;
    }
    // The data of the last published `action`, when it holds a T.
    template <typename T>
    std::optional<T> LastData(EGameAction action) const {
        // The newest entry of the action decides alone. With an int published first and a string
        // after it, asking for an int gives nothing; the search does not go on to the older entry.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->action == action) {
                // The pointer form of any_cast gives null when the stored type is not exactly T,
                // where the reference form would throw.
                if (const T* value = std::any_cast<T>(&it->data)) return *value;
                return std::nullopt;
            }
        return std::nullopt;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    GameEventsManager::ActionEvent::Token _token = 0;
};

class AnalyticsRecorder {
public:
    using Call = Analytics::AnalyticsManager::HeldCall;

    AnalyticsRecorder() {
        LinkLowerLayers();  // as the game's start does
        _token = Analytics::AnalyticsManager::onTrackEvent.Add(
            engine::Event<const Call&>::Function([this](const Call& call) { calls.push_back(call); }));
    }
    ~AnalyticsRecorder() { Analytics::AnalyticsManager::onTrackEvent.Remove(_token); }

    // The last call of an event, if any.
    const Call* Last(Analytics::EAnalyticsEvent event) const {
        // The result points into `calls`, so it is good only until the next call is recorded or
        // the list is cleared.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->eventId == event) return &*it;
        return nullptr;
    }
    static const AnyValue* Param(const Call& call, std::string_view name) {
        // A call without parameters and a call lacking this name both give null.
        if (!call.info) return nullptr;
        for (const auto& [key, value] : *call.info)
            if (key == name) return &value;
        return nullptr;
    }
    // Names come in the order the call holds them, and the list is empty for a call without
    // parameters.
    static std::vector<std::string> ParamNames(const Call& call) {
        std::vector<std::string> names;
        if (call.info)
            for (const auto& entry : *call.info) names.push_back(entry.first);
        return names;
    }
    void Clear() { calls.clear(); }

    std::vector<Call> calls;

private:
    engine::Event<const Call&>::Token _token = 0;
};

}  // namespace Vantor::Testing
