/*
 * Reads the id kept in the data folder and replaces it when it is missing or malformed, so later
 * calls return the same one.
 */
#include "sdk/backend/DeviceIdentity.h"

#include <fstream>
#include <random>

#include <fmt/format.h>

#include "engine/platform/Application.h"

namespace sdk::backend {

namespace {
// Accepts exactly 32 lowercase hex digits, the form written below.
bool IsHexId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

DeviceInfo DeviceIdentity::Current() {
    const auto path = engine::Application::PersistentDataPath() / FileName;
    std::string id;
    {
        // This scope closes the reader before the same path is rewritten.
        std::ifstream file(path);
        if (file) std::getline(file, id);
    }
    if (!IsHexId(id)) {
        std::random_device device;
        std::mt19937_64 generator(
            (static_cast<std::uint64_t>(device()) << 32) ^ device());
        id = fmt::format("{:016x}{:016x}", generator(), generator());
        // With the error code a folder failure does not throw; the new id is still returned.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream(path, std::ios::trunc) << id << '\n';
    }
    return {id, "Desktop", "Linux"};
}

}  // namespace sdk::backend
