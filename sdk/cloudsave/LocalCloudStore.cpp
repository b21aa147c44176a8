/*
 * Keeps the record in one file: a load reads it whole, and a save writes a sibling file before
 * renaming it over the record.
 */
#include "sdk/cloudsave/LocalCloudStore.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Application.h"

namespace sdk::cloudsave {

std::filesystem::path LocalCloudStore::RecordPath() { return engine::Application::PersistentDataPath() / FileName; }

CloudLoad LocalCloudStore::Load() {
    const auto path = RecordPath();
    std::error_code error;
    // Only a certain absence counts as an empty success; when the existence check itself fails,
    // the read below is still tried.
    if (!std::filesystem::exists(path, error) && !error) return {true, {}, {}};  // no record yet
    std::ifstream file(path, std::ios::binary);
    if (!file) return {false, {}, "the cloud record could not be read"};
    std::ostringstream content;
    content << file.rdbuf();
    return {true, content.str(), {}};
}

CloudWrite LocalCloudStore::Save(const std::string& data) {
    const auto path = RecordPath();
    const auto temporary = std::filesystem::path(path).concat(".tmp");
    std::error_code error;
    // A failure here shows when the stream below cannot open its file; a successful rename clears
    // `error`.
    std::filesystem::create_directories(path.parent_path(), error);
    bool saved = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << data;
        saved = static_cast<bool>(file);
    }
    // Renamed only after the block has closed the stream, since text may sit in its buffer until
    // then.
    if (saved) std::filesystem::rename(temporary, path, error);
    saved = saved && !error;
    return {saved, saved ? path.string() : "the cloud record could not be written"};
}

}  // namespace sdk::cloudsave
