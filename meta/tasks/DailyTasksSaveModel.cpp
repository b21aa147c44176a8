/*
 * Stores the daily task set as JSON and restores it. Save fills a temporary model and hands it to
 * SaveTasks, which calls back into WriteExtra for the expiry and the completed flag; Load goes
 * through LoadModel, which calls ReadExtra for the same two fields. The date helpers turn the
 * expiry into text with an explicit offset and back.
 */
#include "meta/tasks/DailyTasksSaveModel.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace Vantor {

namespace {

constexpr std::string_view LocalPattern = "yyyy-MM-dd'T'HH:mm:ss.fff";
constexpr size_t LocalLength = 23;  // "2024-05-16T04:00:00.000"

// Writes out only on success; signs and spaces are refused, so "+3" fails.
bool ReadTwoDigits(std::string_view text, int& out) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return false;
    out = (text[0] - '0') * 10 + (text[1] - '0');
    return true;
}

}  // namespace

void DailyTasksSaveModel::Save(const std::vector<DailyTaskItemPtr>& tasks, engine::DateTime expirationDate,
                               bool completedAll) {
    // Both fields must be set before SaveTasks, because it writes them and stores the text in the
    // same call.
    DailyTasksSaveModel model;
    model.ExpirationDate = expirationDate;
    model.CompletedAll = completedAll;
    model.SaveTasks(Key, tasks);
}

std::optional<DailyTasksSaveModel> DailyTasksSaveModel::Load() { return LoadModel<DailyTasksSaveModel>(Key); }

std::string DailyTasksSaveModel::DateToText(engine::DateTime local) {
    local = local.WithKind(engine::DateTimeKind::Local);
    // Relabelling the UTC value as Local lets two values of one kind be subtracted, which leaves
    // the zone offset: 04:00 local against 01:00 UTC gives 10800000, or 180 minutes, written
    // "+03:00".
    const std::int64_t offsetMs = (local - local.ToUniversalTime().WithKind(engine::DateTimeKind::Local)).Ticks();
    const int offsetMinutes = static_cast<int>(offsetMs / 60000);
    // The sign is printed on its own, so -90 minutes becomes "-01:30" and not a sign in both
    // parts.
    const int absMinutes = std::abs(offsetMinutes);
    return fmt::format("{}{}{:02}:{:02}", local.ToString(LocalPattern), offsetMinutes < 0 ? '-' : '+',
                       absMinutes / 60, absMinutes % 60);
}

// The argument local is assigned only when the whole text has been accepted.
bool DailyTasksSaveModel::TryParseDate(const std::string& text, engine::DateTime& local) {
    if (text.size() != LocalLength + 6) return false;
    engine::DateTime written;
    if (!engine::DateTime::TryParseExact(std::string_view(text).substr(0, LocalLength), LocalPattern, written,
                                         engine::DateTimeKind::Unspecified))
        return false;
    const char sign = text[LocalLength];
    int hours = 0;
    int minutes = 0;
    if ((sign != '+' && sign != '-') || text[LocalLength + 3] != ':' ||
        !ReadTwoDigits(std::string_view(text).substr(LocalLength + 1, 2), hours) ||
        !ReadTwoDigits(std::string_view(text).substr(LocalLength + 4, 2), minutes))
        return false;
    const int offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    // Subtracting the offset gives UTC: 04:00 at +03:00 is 01:00 UTC. The result is then shown in
    // the device's current zone, so a zone change alters the clock reading but not the moment.
    const engine::DateTime utc = written.AddMinutes(-offsetMinutes).WithKind(engine::DateTimeKind::Utc);
    local = utc.ToLocalTime();
    return true;
}

void DailyTasksSaveModel::WriteExtra(nlohmann::json& json) const {
    json["expiration_date"] = DateToText(ExpirationDate);
    json["completed_all"] = CompletedAll;
}

bool DailyTasksSaveModel::ReadExtra(const nlohmann::json& json) {
    CompletedAll = json.value("completed_all", false);
    // A missing date keeps the default MinValue and still loads, while a date of the wrong kind or
    // form makes LoadModel reject the whole set.
    if (!json.contains("expiration_date")) return true;
    const auto& date = json.at("expiration_date");
    return date.is_string() && TryParseDate(date.get<std::string>(), ExpirationDate);
}

}  // namespace Vantor
