/*
 * Keeps the values in one table of an SQLite file, a row per key with its kind beside the value.
 * The constructor settles how the file can be used: read and write if possible, else read-only,
 * else moved aside and begun anew. If all of that fails the handle stays null, and then Load gives
 * an empty map and Commit returns false. Otherwise Load reads the whole table, and each Commit is
 * one transaction, which ReplaceAll uses too.
 */
#include "engine/platform/SqlitePrefsStore.h"

#include "engine/core/Debug.h"
#include "engine/platform/DamagedFile.h"

#include <sqlite3.h>

namespace engine {

namespace {
// These numbers are written to the kind column, so changing one would misread the files saved
// before.
enum Kind { KindInt = 0, KindFloat = 1, KindString = 2 };

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    // Finalizing null does nothing, so a failed prepare needs no special case. sqlite3_close
    // refuses while a statement is open, so a Statement must go out of scope before Close is
    // called.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return ok_; }
    sqlite3_stmt* Get() const { return stmt_; }
    bool BindText(int i, const std::string& s)
    {
        // The length is given in bytes, so text with a zero character inside is kept whole.
        // SQLITE_TRANSIENT makes SQLite take its own copy, so `s` need not outlive the call.
        return sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool Done() { return sqlite3_step(stmt_) == SQLITE_DONE; }
    // A statement that has been stepped takes new bindings only after a reset; clearing them keeps
    // a value from carrying over to the next row.
    bool Reset() { return sqlite3_reset(stmt_) == SQLITE_OK && sqlite3_clear_bindings(stmt_) == SQLITE_OK; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};
} // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file))
{
    // Readable but not writable: the player's progress for this run, saved nowhere.
    const auto openedReadOnly = [this](const std::string& reason) {
        readOnly_ = true;
        Debug::LogErrorFormat("PlayerPrefs: the store '{}' cannot be written ({}); it is open read-only and progress "
                              "will not be saved",
                              file_.string(), reason);
    };
    // Opening alone proves little, because SQLite reads the file only when it has to; Check makes
    // damage show up now.
    if (Open() && Check()) {
        // SQLite falls back to reading a file it may not write.
        if (sqlite3_db_readonly(db_, "main") == 1)
            openedReadOnly("the file is write-protected");
        return;
    }
    // Read before Close, which frees the handle and its message with it.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
    Close();
    // Tried before anything is moved, so that a sound store in a place that cannot be written is
    // read where it is and not taken for a damaged one.
    if (OpenReadOnly() && Check()) {
        openedReadOnly(reason);
        return;
    }
    Close();
    std::error_code ec;
    // With no file at the path there is nothing to set aside: it simply could not be created.
    if (!std::filesystem::exists(file_, ec)) {
        Debug::LogErrorFormat("PlayerPrefs: cannot create the store '{}' ({}); progress will not be saved",
                              file_.string(), reason);
        return;
    }
    if (!SetAside(reason))
        return;
    if (!Open() || !Check()) {
        Debug::LogErrorFormat("PlayerPrefs: cannot create the store '{}'; progress will not be saved", file_.string());
        Close();
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Close()
{
    if (db_)
        sqlite3_close(db_);
    // Null makes a second Close, or the destructor after one, do nothing.
    db_ = nullptr;
}

namespace {
// The file as an SQLite URI with query parameters.
std::string FileUri(const std::filesystem::path& file, const char* parameters)
{
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // In a URI '?' begins the parameters, '#' the fragment and '%' an escape, so these are
        // written as hex: '#' is 0x23, its high half gives '2' and its low half '3', and "a#b"
        // becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            static const char* const hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?" + parameters;
}
} // namespace

bool SqlitePrefsStore::OpenReadOnly()
{
    // With its journal files when it has them; a store closed cleanly has none, and a read-only
    // folder cannot make them, so it is then read as a file that does not change.
    for (const char* parameters : {"mode=ro", "immutable=1"}) {
        // Each try starts without a handle, as the one before may have opened the file and then
        // failed its check.
        Close();
        if (sqlite3_open_v2(FileUri(file_, parameters).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK &&
            Check())
            return true;
    }
    Close();
    return false;
}

bool SqlitePrefsStore::Exec(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SqlitePrefsStore::Open()
{
    std::error_code ec;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed all
        // the same.
        if (db_)
            sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // FULL syncs the log at each commit, so a commit reported as done outlasts a power cut. The
    // value column has no type, so the text "12" stays text and is not turned into a number. When
    // one of these fails the handle stays open, and the constructor can still read the error from
    // it.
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
    // quick_check does not say whether this table exists. Walking through all its rows shows that
    // it has these columns and that each row can be read; an error on the way ends the loop with
    // something other than SQLITE_DONE.
    Statement read(db_, "SELECT key, kind, value FROM prefs");
    if (!read.Ok())
        return false;
    int rc;
    while ((rc = sqlite3_step(read.Get())) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

bool SqlitePrefsStore::SetAside(const std::string& reason)
{
    // The file must not be open while it is renamed: the connection would go on using the moved
    // file, and Windows may refuse the rename.
    Close();
    std::error_code ec;
    const std::optional<std::filesystem::path> target = DamagedFile::SetAside(file_, ec);
    if (!target) {
        Debug::LogErrorFormat("PlayerPrefs: the store '{}' could not be read ({}) and could not be moved aside ({}); "
                              "it is left as it is and progress will not be saved",
                              file_.string(), reason, ec.message());
        return false;
    }
    // The same path back means that the file was already gone, so nothing was moved and a new
    // store can begin.
    if (*target == file_)
        return true;
    setAside_ = *target;
    Debug::LogErrorFormat("PlayerPrefs: the store '{}' could not be read ({}); it was moved to '{}' and a new one begun",
                          file_.string(), reason, target->string());
    return true;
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
        // The byte count is asked for after the text, because fetching the text may convert the
        // value and change its size.
        const std::string key(k, static_cast<size_t>(sqlite3_column_bytes(read.Get(), 0)));
        switch (sqlite3_column_int(read.Get(), 1)) {
        case KindInt: values[key] = sqlite3_column_int(read.Get(), 2); break;
        case KindFloat: values[key] = static_cast<float>(sqlite3_column_double(read.Get(), 2)); break;
        // Takes strings and also unknown kinds, which are read as text; a null value becomes empty
        // text.
        default: {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 2));
            values[key] = v ? std::string(v, static_cast<size_t>(sqlite3_column_bytes(read.Get(), 2))) : std::string();
        }
        }
    }
    return values;
}

// Must run inside the transaction that Commit opens: it stops at the first failure and leaves the
// changes made so far for the rollback to undo.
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
        // The primary key on `key` makes this replace the old row, so the kind changes together
        // with the value.
        Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        if (!put.Ok())
            return false;
        for (const auto& [key, value] : changes.set) {
            // Once one binding fails the rest are skipped, and the row is not written with a part
            // missing.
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
    // IMMEDIATE takes the write lock at the start, so any waiting for another writer happens here,
    // before anything has changed.
    if (!IsWritable() || !Exec("BEGIN IMMEDIATE"))
        return false;
    if (!Apply(changes) || !Exec("COMMIT")) {
        // The message is read before the rollback, which would replace it with its own result.
        Debug::LogErrorFormat("PlayerPrefs: commit failed: {}", sqlite3_errmsg(db_));
        // Needed after a failed COMMIT too: the transaction can still be open then, and the next
        // BEGIN would fail inside it.
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

bool SqlitePrefsStore::ReplaceAll(const PrefsMap& values)
{
    // Deleting and filling in one transaction means that a crash between the two leaves the old
    // content, not an empty table.
    PrefsChanges all;
    all.deleteAll = true;
    all.set = values;
    return Commit(all);
}

} // namespace engine
