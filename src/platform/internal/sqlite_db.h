#pragma once
// Thin owning wrappers of an SQLite connection and a prepared statement, for the engine layer only.
// Every call returns the SQLite result code (SQLITE_OK, SQLITE_ROW, SQLITE_DONE or an error);
// nothing throws. Values are always bound as parameters, never spliced into SQL text.

#include "platform/internal/layer.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are 1-based. A text must stay alive until run() or reset() returns.
    void bindText(int index, std::string_view text);
    void bindInt64(int index, std::int64_t value);
    // One step: SQLITE_ROW while rows come, then SQLITE_DONE, or an error code.
    int step();
    // Steps a statement that returns no rows to its end, then resets it and clears its bindings.
    int run();
    // Makes the statement ready to run again and forgets its bindings.
    void reset();

    // Columns of the current row, 0-based. columnType is SQLITE_INTEGER, SQLITE_TEXT, ...
    int columnType(int column) const;
    std::string columnText(int column) const;
    std::int64_t columnInt64(int column) const;

  private:
    friend class SqliteDb;
    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    void finalize();
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDb {
  public:
    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens the file read-write, creating it if missing, and sets the busy timeout.
    // On failure the connection stays closed and error() tells why.
    int open(const std::string& file, int busyTimeoutMs);
    // Closes the connection (at once, or when the last statement prepared on it is finalized).
    void close();
    // Closes without copying the write-ahead log into the file, so a damaged file is left as found.
    void closeUntouched();
    bool isOpen() const { return db_ != nullptr; }
    // True when SQLite could only open the file for reading (a write-protected file).
    bool readOnly() const;

    // Runs SQL text without parameters and without rows to read (schema, BEGIN/COMMIT).
    int exec(const char* sql);
    // Runs a statement that yields a text value (a PRAGMA) and stores the first row's in `out`.
    int queryText(const char* sql, std::string& out);
    int prepare(const char* sql, SqliteStatement& out);

    // The message of the last failure on this connection, with its result code.
    std::string error() const;

  private:
    sqlite3* db_ = nullptr;
    std::string openError_;
};

// True for the result codes that mean the file is not a database or is damaged.
bool sqliteIsCorrupt(int code);
// True for the result codes that mean another connection holds the file.
bool sqliteIsBusy(int code);

}  // namespace engine
