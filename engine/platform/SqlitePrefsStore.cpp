#include "engine/platform/SqlitePrefsStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

#include <sqlite3.h>

namespace engine {

namespace {
enum Kind { KindInt = 0, KindFloat = 1, KindString = 2 };

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return ok_; }
    sqlite3_stmt* Get() const { return stmt_; }
    bool BindText(int i, const std::string& s)
    {
        return sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool Done() { return sqlite3_step(stmt_) == SQLITE_DONE; }
    bool Reset() { return sqlite3_reset(stmt_) == SQLITE_OK && sqlite3_clear_bindings(stmt_) == SQLITE_OK; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};
} // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file))
{
    if (!Open() || !Check()) {
        SetAside(db_ ? sqlite3_errmsg(db_) : "cannot open");
        if (!Open() || !Check()) {
            Debug::LogErrorFormat("PlayerPrefs: cannot create the store '{}'", file_.string());
            if (db_)
                sqlite3_close(db_);
            db_ = nullptr;
        }
    }
}

SqlitePrefsStore::~SqlitePrefsStore()
{
    if (db_)
        sqlite3_close(db_);
}

bool SqlitePrefsStore::Exec(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SqlitePrefsStore::Open()
{
    std::error_code ec;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (db_)
            sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    return Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
           Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

bool SqlitePrefsStore::Check()
{
    Statement check(db_, "PRAGMA quick_check");
    if (!check.Ok() || sqlite3_step(check.Get()) != SQLITE_ROW)
        return false;
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    if (!result || std::string_view(result) != "ok")
        return false;
    Statement read(db_, "SELECT key, kind, value FROM prefs");
    if (!read.Ok())
        return false;
    int rc;
    while ((rc = sqlite3_step(read.Get())) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

void SqlitePrefsStore::SetAside(const std::string& reason)
{
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec))
        return;
    const std::string stamp = Clock::UtcNow().ToString("yyyyMMddHHmmss");
    std::filesystem::path target = file_;
    target += ".corrupt-" + stamp;
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = file_;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored))
            std::filesystem::rename(side, sideTarget, ignored);
    }
    setAside_ = target;
    Debug::LogErrorFormat("PlayerPrefs: the store '{}' could not be read ({}); it was moved to '{}' and a new one begun",
                          file_.string(), reason, target.string());
}

PrefsMap SqlitePrefsStore::Load()
{
    PrefsMap values;
    if (!db_)
        return values;
    Statement read(db_, "SELECT key, kind, value FROM prefs");
    if (!read.Ok())
        return values;
    while (sqlite3_step(read.Get()) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 0));
        if (!k)
            continue;
        const std::string key(k, static_cast<size_t>(sqlite3_column_bytes(read.Get(), 0)));
        switch (sqlite3_column_int(read.Get(), 1)) {
        case KindInt: values[key] = sqlite3_column_int(read.Get(), 2); break;
        case KindFloat: values[key] = static_cast<float>(sqlite3_column_double(read.Get(), 2)); break;
        default: {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 2));
            values[key] = v ? std::string(v, static_cast<size_t>(sqlite3_column_bytes(read.Get(), 2))) : std::string();
        }
        }
    }
    return values;
}

bool SqlitePrefsStore::Apply(const PrefsChanges& changes)
{
    if (changes.deleteAll && !Exec("DELETE FROM prefs"))
        return false;
    if (!changes.deleted.empty()) {
        Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
        if (!del.Ok())
            return false;
        for (const auto& key : changes.deleted)
            if (!del.BindText(1, key) || !del.Done() || !del.Reset())
                return false;
    }
    if (!changes.set.empty()) {
        Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        if (!put.Ok())
            return false;
        for (const auto& [key, value] : changes.set) {
            bool bound = put.BindText(1, key);
            if (const int* i = std::get_if<int>(&value))
                bound = bound && sqlite3_bind_int(put.Get(), 2, KindInt) == SQLITE_OK &&
                        sqlite3_bind_int(put.Get(), 3, *i) == SQLITE_OK;
            else if (const float* f = std::get_if<float>(&value))
                bound = bound && sqlite3_bind_int(put.Get(), 2, KindFloat) == SQLITE_OK &&
                        sqlite3_bind_double(put.Get(), 3, *f) == SQLITE_OK;
            else
                bound = bound && sqlite3_bind_int(put.Get(), 2, KindString) == SQLITE_OK &&
                        put.BindText(3, std::get<std::string>(value));
            if (!bound || !put.Done() || !put.Reset())
                return false;
        }
    }
    return true;
}

bool SqlitePrefsStore::Commit(const PrefsChanges& changes)
{
    if (!db_ || !Exec("BEGIN IMMEDIATE"))
        return false;
    if (!Apply(changes) || !Exec("COMMIT")) {
        Debug::LogErrorFormat("PlayerPrefs: commit failed: {}", sqlite3_errmsg(db_));
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

bool SqlitePrefsStore::ReplaceAll(const PrefsMap& values)
{
    PrefsChanges all;
    all.deleteAll = true;
    all.set = values;
    return Commit(all);
}

} // namespace engine
