#pragma once
// Named events written to the online backend, for the title or for the player. A missing body is
// sent as an empty object.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Vantor::PlayFab {

class PlayFabAnalyticsController {
public:
    using Body = std::map<std::string, nlohmann::json>;
    using Callback = std::function<void(bool)>;

    static void WriteTitleEventRequest(const std::string& eventName, const Body& data, Callback callback);
    static void WriteTitleEventRequest(const std::string& eventName, Callback callback);
    static void WriteClientPlayerEventRequest(const std::string& eventName, const Body& data, Callback callback);
    static void WriteClientPlayerEventRequest(const std::string& eventName, Callback callback);

private:
    static nlohmann::json ToJson(const Body& data);
    static void Answer(const char* method, bool ok, const std::string& error, const std::string& eventName,
                       const Callback& callback);
};

}  // namespace Vantor::PlayFab
