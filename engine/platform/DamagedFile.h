#pragma once
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// A database file that cannot be read is kept for a look later, not deleted: it is renamed to
// "<name>.corrupt-<UTC time>" (with "-n" when taken), and its journal files ("-wal", "-shm",
// "-journal") follow it.
class DamagedFile {
public:
    // Where the file went; none (with `error`) when it could not be moved, and the file stays.
    // A file that does not exist needs no moving: its own path is answered.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::error_code& error);
};

} // namespace engine
