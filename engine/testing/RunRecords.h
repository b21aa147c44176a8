#pragma once
// Keeps what test runs write to logs and records, for checks after the whole run (CI looks for
// the developer secrets in them). Off unless the environment variable PELLOW_TEST_RECORDS names a
// folder; each run then gets a sub-folder of its own with its log lines ("log.txt") and the data
// folder's analytics records (*.jsonl) and log files (Logs/).
#include <filesystem>

namespace engine::testing {

class RunRecords
{
public:
    static constexpr const char* Variable = "PELLOW_TEST_RECORDS";

    // The records folder, or empty when records are not kept.
    static std::filesystem::path Folder();
    // A new, empty sub-folder for one run; empty when records are not kept.
    static std::filesystem::path NewRun();
    // Copies the data folder's records into the run's sub-folder.
    static void KeepDataFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& run);

    // Log lines of the test world from its start to its end go to its run's "log.txt".
    static void BeginWorld();
    static void EndWorld(const std::filesystem::path& dataFolder);
};

}  // namespace engine::testing
