/*
 * Carries SQL and values between the engine and SQLite's C interface through two owners, one for a
 * connection and one for a statement prepared on it. A statement is prepared, bound, stepped and
 * read column by column, then reset before it is bound again. The message of a failed open is
 * stored separately, because that failure leaves no connection to ask.
 */
#include "platform/internal/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() {
    finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Moving a statement onto itself would otherwise finalize it and leave it empty.
    if (this != &other) {
        finalize();
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void SqliteStatement::finalize() {
    sqlite3_finalize(stmt_);  // A no-op for nullptr.
    stmt_ = nullptr;
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_STATIC: run() and reset() clear the binding before the caller's text can go away.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::bindInt64(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::step() {
    return sqlite3_step(stmt_);
}

int SqliteStatement::run() {
    int rc = sqlite3_step(stmt_);
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
    // The result is already in rc, so the caller learns how the run ended, and the statement can
    // be bound again even after an error.
    reset();
    return rc;
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings; once cleared, a parameter that is not bound again reads as
    // NULL.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

std::string SqliteStatement::columnText(int column) const {
    // The text is fetched before its size because the fetch may convert the value, and the size
    // must be that of the converted text. SQL NULL gives a null pointer and so an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

SqliteDb::~SqliteDb() {
    close();
}

int SqliteDb::open(const std::string& file, int busyTimeoutMs) {
    close();
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // Copied before the close below, since the message belongs to the handle.
        openError_ = std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + " (code " +
                     std::to_string(rc) + ")";
        sqlite3_close(db);  // SQLite hands out a handle even when opening fails.
        return rc;
    }
    db_ = db;
    openError_.clear();
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    return SQLITE_OK;
}

void SqliteDb::close() {
    sqlite3_close_v2(db_);  // A no-op for nullptr; waits for stray statements if any.
    db_ = nullptr;
}

void SqliteDb::closeUntouched() {
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

bool SqliteDb::readOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

int SqliteDb::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteDb::queryText(const char* sql, std::string& out) {
    SqliteStatement stmt;
    int rc = prepare(sql, stmt);
    if (rc != SQLITE_OK) return rc;
    rc = stmt.step();
    // With no row, `out` keeps its old value and the result is still SQLITE_OK.
    if (rc == SQLITE_ROW) out = stmt.columnText(0);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteDb::prepare(const char* sql, SqliteStatement& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    // Finalizes any statement `out` held before; after a failed prepare `out` is left empty.
    out = SqliteStatement(stmt);
    return rc;
}

std::string SqliteDb::error() const {
    if (!db_) return openError_.empty() ? "not open" : openError_;
    return std::string(sqlite3_errmsg(db_)) + " (code " +
           std::to_string(sqlite3_extended_errcode(db_)) + ")";
}

bool sqliteIsCorrupt(int code) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool sqliteIsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace engine
