#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sdk::backend {

// A small SQLite connection where every statement is prepared and every value bound: no text
// from outside is ever pasted into SQL.
class SqliteDatabase {
public:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;
    using Row = std::vector<Value>;

    // A file path, or ":memory:" for a private in-memory database. A file that cannot be read as
    // a database is renamed aside ("<name>.corrupt-<time>") and a new database begun; when it
    // cannot be moved, the database stays closed.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::string& LastError() const { return _lastError; }

    // Runs one statement with its bound parameters; false (and LastError) on failure.
    bool Execute(const std::string& sql, const std::vector<Value>& parameters = {});
    // Runs a query and answers every row, or nothing on failure.
    std::optional<std::vector<Row>> Query(const std::string& sql, const std::vector<Value>& parameters = {});
    // The first column of the first row as a number, or none.
    std::optional<std::int64_t> QueryInt(const std::string& sql, const std::vector<Value>& parameters = {});

    // Groups statements into one transaction; Commit() keeps them, otherwise they are rolled back.
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool Commit();

    private:
        SqliteDatabase& _database;
        bool _open = false;
    };

    static std::int64_t AsInt(const Value& value, std::int64_t fallback = 0);
    static std::string AsText(const Value& value);

private:
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsReadable();
    void UseWriteAheadLog();
    sqlite3_stmt* Prepare(const std::string& sql, const std::vector<Value>& parameters);
    void Fail(const char* where);

    sqlite3* _db = nullptr;
    std::string _lastError;
};

}  // namespace sdk::backend
