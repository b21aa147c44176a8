/*
 * Collects one test world's log lines and, at its end, selected files from its data folder.
 * BeginWorld makes a run folder and routes debug messages into a log there; EndWorld detaches that
 * log and then copies the files. The record in progress is a single process-wide slot, so worlds
 * must not overlap. When no folder is configured the slot stays empty and both calls do nothing
 * more.
 */
#include "engine/testing/RunRecords.h"

#include "engine/core/Debug.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine::testing {

namespace {

namespace fs = std::filesystem;

struct WorldRecord
{
    fs::path run;
    std::ofstream log;
    int sink = 0;
};

std::unique_ptr<WorldRecord>& Current()
{
    static std::unique_ptr<WorldRecord> record;
    return record;
}

// Takes the path relative to the data folder, since only its first component is compared:
// "Logs/a.txt" and "x/b.jsonl" match, "x/Logs/a.txt" does not.
bool IsRecord(const fs::path& relative)
{
    return relative.extension() == ".jsonl" || (!relative.empty() && *relative.begin() == "Logs");
}

}  // namespace

fs::path RunRecords::Folder()
{
    const char* folder = std::getenv(Variable);
    return folder && *folder ? fs::path(folder) : fs::path();
}

fs::path RunRecords::NewRun()
{
    const fs::path folder = Folder();
    if (folder.empty())
        return {};
    // The process id separates test processes running at once, and the counter separates runs
    // within one process.
    static std::atomic<int> counter {0};
    const fs::path run = folder / (std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::create_directories(run, ec);
    return ec ? fs::path() : run;
}

void RunRecords::KeepDataFolder(const fs::path& dataFolder, const fs::path& run)
{
    if (run.empty())
        return;
    std::error_code ec;
    // An error in the walk ends it quietly, while an error on a single file only skips that file,
    // so keeping records does not fail a test.
    for (fs::recursive_directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError))
            continue;
        const fs::path relative = fs::relative(it->path(), dataFolder, fileError);
        if (fileError || !IsRecord(relative))
            continue;
        fs::create_directories((run / "data" / relative).parent_path(), fileError);
        fs::copy_file(it->path(), run / "data" / relative, fs::copy_options::overwrite_existing, fileError);
    }
}

void RunRecords::BeginWorld()
{
    // Closes a record that is still open; the empty path means its data files are not copied.
    EndWorld({});
    const fs::path run = NewRun();
    if (run.empty())
        return;
    auto record = std::make_unique<WorldRecord>();
    record->run = run;
    record->log.open(run / "log.txt");
    // The sink holds a pointer to the stream inside the heap-allocated record, which stays valid
    // when the owning pointer moves into the slot below.
    record->sink = Debug::AddSink([log = &record->log](LogType type, std::string_view message) {
        *log << ToString(type) << ": " << message << '\n';
    });
    Current() = std::move(record);
}

void RunRecords::EndWorld(const fs::path& dataFolder)
{
    std::unique_ptr<WorldRecord> record = std::move(Current());
    if (!record)
        return;
    // The sink goes first, so no message can reach the stream once it is closed and destroyed.
    Debug::RemoveSink(record->sink);
    record->log.close();
    if (!dataFolder.empty())
        KeepDataFolder(dataFolder, record->run);
}

}  // namespace engine::testing
