/*
 * Renames a file to a free, time-stamped name and moves its SQLite side files along with it, so
 * that a new file can begin at the old path.
 */
#include "engine/platform/DamagedFile.h"

#include "engine/core/Clock.h"

namespace engine {

std::optional<std::filesystem::path> DamagedFile::SetAside(const std::filesystem::path& file, std::error_code& error)
{
    error.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return file;
    const std::string stamp = Clock::UtcNow().ToString("yyyyMMddHHmmss");
    std::filesystem::path target = file;
    target += ".corrupt-" + stamp;
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = file;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, error);
    if (error)
        return std::nullopt;
    // SQLite finds these files by the database's name plus the suffix, so they must take the new
    // name; left behind, they would sit beside the next database made at the old path.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored))
            std::filesystem::rename(side, sideTarget, ignored);
    }
    return target;
}

} // namespace engine
