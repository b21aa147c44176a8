/*
 * Appends records to a file as one line of JSON each, stamped with the UTC time. Append reopens
 * the file on every call and returns false on failure instead of throwing for a failed write.
 */
#include "sdk/analytics/JsonlFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace sdk::analytics {

namespace fs = std::filesystem;

JsonlFile::JsonlFile(std::string fileName, fs::path folder)
    : _fileName(fs::path(fileName).filename().string()), _folder(std::move(folder)) {}

fs::path JsonlFile::Path() const {
    return (_folder.empty() ? engine::Application::PersistentDataPath() : _folder) / _fileName;
}

bool JsonlFile::Append(const nlohmann::ordered_json& record) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    // Written first to lead the line; a record with its own "time" replaces this value.
    line["time"] = engine::Clock::UtcNow().ToString();
    if (record.is_object())
        for (const auto& [key, value] : record.items()) line[key] = value;
    else
        line["record"] = record;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    const fs::path path = Path();
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out << text << '\n';
    // Flushed before the check, so a failed write shows up in the stream's state.
    out.flush();
    if (out) return true;
    if (!_reportedFailure) engine::Debug::LogWarning("Analytics records -> could not write '" + path.string() + "'");
    _reportedFailure = true;
    return false;
}

}  // namespace sdk::analytics
