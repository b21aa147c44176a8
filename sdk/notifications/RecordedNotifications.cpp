/*
 * Keeps the notification schedule in a JSON file instead of in memory, so it survives a restart.
 * Each change reads the whole list, alters it and writes the whole file again. Reading treats a
 * missing or unparsable file as an empty schedule, and a failed write ends in a log warning.
 */
#include "sdk/notifications/RecordedNotifications.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace sdk::notifications {

namespace {
// Writing and reading must use the same pattern, or stored delivery times no longer parse.
constexpr const char* TimeFormat = "yyyyMMddHHmmssfff";
}  // namespace

std::filesystem::path RecordedNotifications::FilePath() const {
    // The data folder is looked up on each call, not fixed at construction.
    return (_folder.empty() ? engine::Application::PersistentDataPath() : _folder) / FileName;
}

bool RecordedNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    _initialized = true;
    engine::Debug::LogFormat("Notifications (local, none are shown) -> Initialize -> {} channels", channels.size());
    return true;
}

std::vector<LocalNotification> RecordedNotifications::Scheduled() const {
    std::vector<LocalNotification> out;
    std::ifstream in(FilePath());
    if (!in) return out;
    // The false argument turns parse exceptions off: bad text gives a discarded value, which fails
    // the array test below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) return out;
    for (const auto& item : json) {
        if (!item.is_object()) continue;
        LocalNotification n;
        // An absent field falls back to the given default, so entries with missing fields still
        // load.
        n.id = item.value("id", 0);
        n.group = item.value("group", "");
        n.title = item.value("title", "");
        n.body = item.value("body", "");
        n.smallIcon = item.value("smallIcon", "");
        n.largeIcon = item.value("largeIcon", "");
        engine::DateTime::TryParseExact(item.value("deliveryTime", ""), TimeFormat, n.deliveryTime);
        out.push_back(std::move(n));
    }
    return out;
}

void RecordedNotifications::Write(const std::vector<LocalNotification>& notifications) const {
    // Starting from an explicit array makes an empty schedule write [] and not null.
    nlohmann::json json = nlohmann::json::array();
    for (const auto& n : notifications)
        json.push_back({{"id", n.id}, {"group", n.group}, {"title", n.title}, {"body", n.body}, {"smallIcon", n.smallIcon},
                        {"largeIcon", n.largeIcon}, {"deliveryTime", n.deliveryTime.ToString(TimeFormat)}});
    // The error is not examined here, because a folder that could not be made shows up as a failed
    // open below.
    std::error_code error;
    std::filesystem::create_directories(FilePath().parent_path(), error);
    std::ofstream out(FilePath(), std::ios::trunc);
    if (!out || !(out << json.dump(2))) engine::Debug::LogWarning("Notifications (local) -> could not record the schedule");
}

void RecordedNotifications::Schedule(const LocalNotification& notification) {
    std::vector<LocalNotification> scheduled = Scheduled();
    // An id occurs once in the schedule: with 3 and 7 recorded, scheduling 3 again leaves 7 and
    // then the new 3.
    std::erase_if(scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
    scheduled.push_back(notification);
    Write(scheduled);
    engine::Debug::LogFormat("Notifications (local, recorded, not shown) -> scheduled id = {} for {}", notification.id,
                             notification.deliveryTime.ToString("yyyy-MM-dd HH:mm:ss"));
}

void RecordedNotifications::CancelAllScheduled() {
    // With no file there is nothing to cancel, and leaving here avoids creating one.
    if (!std::filesystem::exists(FilePath())) return;
    Write({});
    engine::Debug::Log("Notifications (local) -> every scheduled notification cancelled");
}

}  // namespace sdk::notifications
