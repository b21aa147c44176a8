#pragma once
#include "engine/platform/PrefsStore.h"

#include <filesystem>

struct sqlite3;

namespace engine {

// The store on SQLite: one table of typed values, each commit one transaction, so a killed
// process leaves the last committed state. A file that can be read but not written (a read-only
// data folder) is opened read-only with its values: nothing is saved. A file that cannot be read
// is logged and renamed aside ("<name>.corrupt-<time>"), and a fresh store begins; when the
// rename fails the file is left alone and nothing is saved.
class SqlitePrefsStore : public PrefsStore {
public:
    explicit SqlitePrefsStore(std::filesystem::path file);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    PrefsMap Load() override;
    bool Commit(const PrefsChanges& changes) override;
    bool ReplaceAll(const PrefsMap& values) override;

    bool IsOpen() const { return db_ != nullptr; }
    bool IsReadOnly() const { return readOnly_; }
    bool IsWritable() const override { return db_ != nullptr && !readOnly_; }
    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& SetAsidePath() const { return setAside_; }

private:
    bool Open();
    bool OpenReadOnly();
    void Close();
    bool Check();
    bool SetAside(const std::string& reason);
    bool Exec(const char* sql);
    bool Apply(const PrefsChanges& changes);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
};

} // namespace engine
