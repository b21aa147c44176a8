/*
 * Keeps one SQLite connection and turns SQL text plus bound values into success flags, rows or
 * single integers. The constructor opens the file, tests it and, if it can't be read, moves it
 * aside and starts a fresh one; when that fails too, the connection stays null and later calls
 * fail softly. Execute and Query both go through Prepare, then step the statement and finalize it
 * themselves. Failures leave their text in _lastError, and Transaction wraps a group of such calls
 * so that leaving its scope without Commit rolls them back.
 */
#include "sdk/backend/SqliteDatabase.h"

#include <sqlite3.h>

#include "engine/core/Debug.h"
#include "engine/platform/DamagedFile.h"

namespace sdk::backend {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    std::error_code error;
    if (file != ":memory:" && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!Open(file)) return;
    // A memory database starts out empty, so only a real file needs the check.
    if (file == ":memory:" || IsReadable()) {
        UseWriteAheadLog();
        return;
    }
    // A file that is not a database (or a damaged one) is kept aside and a new one begins.
    const std::string reason = sqlite3_errmsg(_db);
    // The handle must be released before the file is moved; the reason was copied first because
    // SQLite owns the message text.
    Close();
    const std::optional<std::filesystem::path> aside = engine::DamagedFile::SetAside(file, error);
    if (!aside) {
        _lastError = "the database could not be read (" + reason + ") nor moved aside (" + error.message() + ")";
        engine::Debug::LogError("LocalBackend -> SQLite -> " + _lastError);
        return;
    }
    engine::Debug::LogError("LocalBackend -> SQLite -> the database '" + file.string() + "' could not be read (" + reason +
                            "); it was moved to '" + aside->string() + "' and a new one begun");
    if (!Open(file)) return;
    if (IsReadable())
        UseWriteAheadLog();
    else
        Close();
}

// Only on a readable database: the journal mode reads the file's header.
void SqliteDatabase::UseWriteAheadLog() {
    // With the write-ahead log, NORMAL syncs less often: a power cut may lose the latest commits
    // but does not corrupt the file.
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA journal_mode = WAL");
}

bool SqliteDatabase::Open(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.string().c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so the message is read from
        // it before Close frees it.
        Fail("open");
        Close();
        return false;
    }
    // Waits up to 1000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(_db, 1000);
    // SQLite keeps this setting per connection, not in the file, so each open has to repeat it.
    Execute("PRAGMA foreign_keys = ON");
    return true;
}

void SqliteDatabase::Close() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

// The check gives a single row "ok" for a sound file and problem descriptions otherwise, so the
// first row decides.
bool SqliteDatabase::IsReadable() {
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW;
    if (ok) {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        ok = result && std::string(result) == "ok";
    }
    sqlite3_finalize(check);
    return ok;
}

SqliteDatabase::~SqliteDatabase() { Close(); }

// Call it before finalizing or closing, since SQLite's message describes the latest call on the
// connection.
void SqliteDatabase::Fail(const char* where) {
    _lastError = std::string(where) + ": " + (_db ? sqlite3_errmsg(_db) : "no database");
    engine::Debug::LogWarning("LocalBackend -> SQLite -> " + _lastError);
}

sqlite3_stmt* SqliteDatabase::Prepare(const std::string& sql, const std::vector<Value>& parameters) {
    if (!_db) {
        _lastError = "no database";
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        Fail("prepare");
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite numbers parameters from 1, so parameters[0] binds to index 1.
        const int index = static_cast<int>(i) + 1;
        int result = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameters[i]))
            result = sqlite3_bind_int64(statement, index, *number);
        else if (const auto* text = std::get_if<std::string>(&parameters[i]))
            result = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            result = sqlite3_bind_null(statement, index);
        if (result != SQLITE_OK) {
            Fail("bind");
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

bool SqliteDatabase::Execute(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    if (!statement) return false;
    int step = sqlite3_step(statement);
    while (step == SQLITE_ROW) step = sqlite3_step(statement);
    const bool ok = step == SQLITE_DONE;
    if (!ok) Fail("step");
    sqlite3_finalize(statement);
    return ok;
}

// An empty vector means nothing matched; nullopt means failure, even if some rows had already been
// read.
std::optional<std::vector<SqliteDatabase::Row>> SqliteDatabase::Query(const std::string& sql,
                                                                      const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    if (!statement) return std::nullopt;
    std::vector<Row> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_NULL:
                    row.emplace_back(std::monostate{});
                    break;
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    // The length is asked for after the text, as the conversion can change it;
                    // floats also arrive here as text.
                    row.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    const bool ok = step == SQLITE_DONE;
    if (!ok) Fail("step");
    sqlite3_finalize(statement);
    if (!ok) return std::nullopt;
    return rows;
}

// NULL counts as no value: MAX over an empty table returns one NULL row, which gives nullopt.
std::optional<std::int64_t> SqliteDatabase::QueryInt(const std::string& sql, const std::vector<Value>& parameters) {
    const auto rows = Query(sql, parameters);
    if (!rows || rows->empty() || rows->front().empty()) return std::nullopt;
    if (!std::holds_alternative<std::int64_t>(rows->front().front())) return std::nullopt;
    return std::get<std::int64_t>(rows->front().front());
}

// Text is not parsed: "12" yields the fallback.
std::int64_t SqliteDatabase::AsInt(const Value& value, std::int64_t fallback) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return fallback;
}

std::string SqliteDatabase::AsText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return {};
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : _database(database) {
    // IMMEDIATE takes the write lock now rather than at the first write. Inside an open
    // transaction BEGIN fails, so the inner object neither commits nor rolls back the outer one.
    _open = _database.Execute("BEGIN IMMEDIATE");
}

SqliteDatabase::Transaction::~Transaction() {
    if (_open) _database.Execute("ROLLBACK");
}

bool SqliteDatabase::Transaction::Commit() {
    if (!_open) return false;
    _open = false;
    return _database.Execute("COMMIT");
}

}  // namespace sdk::backend
