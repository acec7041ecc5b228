#include "platform/key_value_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/internal/sqlite_db.h"
#include "platform/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Long enough to ride out a checkpoint of another tool, short enough not to stall the start.
constexpr int kBusyTimeoutMs = 200;

// `value` is declared without a type so that it has no affinity: SQLite keeps each value's own
// storage class (TEXT or INTEGER), which is the value's type. "ANY" would mean NUMERIC affinity
// here and turn the text "5" into the integer 5.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

enum class Outcome { Ok, Corrupt, Busy, Failed };

struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string why;
};

std::string utcTimestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool pathTaken(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found && !ec;
}

// A free "<name>.corrupt-<timestamp>" beside the file, with a counter if one is taken already.
fs::path asideName(const fs::path& file) {
    fs::path base = withSuffix(file, ".corrupt-" + utcTimestamp());
    fs::path candidate = base;
    for (int n = 2; pathTaken(candidate) || pathTaken(withSuffix(candidate, "-wal")); ++n)
        candidate = withSuffix(base, "-" + std::to_string(n));
    return candidate;
}

// Renames the file and its -wal and -shm companions; never deletes anything.
bool moveAside(const fs::path& file, const fs::path& aside, std::string& why) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = withSuffix(file, suffix);
        if (*suffix && !pathTaken(from)) continue;
        std::error_code ec;
        fs::rename(from, withSuffix(aside, suffix), ec);
        if (ec) {
            why = "cannot rename " + from.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

// Members are destroyed bottom-up: the statements are finalized before the connection closes.
struct KeyValueStore::Disk {
    SqliteDb db;
    SqliteStatement put, remove, clear;
    bool failing = false;    // The last write failed; later failures are not logged again.
    bool strayRows = false;  // The file holds rows that were not loaded (unknown types).

    // Opens the file, takes it exclusively and loads every row into `values`.
    Attempt attach(const fs::path& file, std::unordered_map<std::string, Value>& values);
    // Lets go of a corrupt file without writing to it.
    void abandon() {
        put = {};
        remove = {};
        clear = {};
        db.closeUntouched();
    }

  private:
    Attempt fail(int rc, const char* step) const {
        Outcome outcome = sqliteIsCorrupt(rc) ? Outcome::Corrupt
                          : sqliteIsBusy(rc)  ? Outcome::Busy
                                              : Outcome::Failed;
        return {outcome, std::string(step) + ": " + db.error()};
    }
};

Attempt KeyValueStore::Disk::attach(const fs::path& file,
                                    std::unordered_map<std::string, Value>& values) {
    int rc = db.open(file.string(), kBusyTimeoutMs);
    if (rc != SQLITE_OK) return fail(rc, "open");
    if (db.readOnly()) return {Outcome::Failed, "the file is write-protected"};

    // Exclusive locking: the cache is the truth, so a second process (another game instance)
    // must not write behind its back; it finds the file busy and runs in memory instead.
    // It also keeps the WAL index in heap memory: no -shm file.
    std::string mode;
    rc = db.queryText("PRAGMA locking_mode=EXCLUSIVE", mode);
    if (rc != SQLITE_OK) return fail(rc, "locking mode");
    // Checked before anything is written, so a damaged file is set aside as it was found.
    std::string check;
    rc = db.queryText("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc, "check");
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');  // Keep the log line one line.
        return {Outcome::Corrupt, "check: " + check};
    }

    rc = db.queryText("PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return fail(rc, "journal mode");
    if (mode != "wal")
        Log::warning("key-value store: " + file.string() + " runs in journal mode " + mode +
                     " instead of wal");
    // FULL: each commit syncs the WAL, so a write is on disk when it returns.
    rc = db.exec("PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return fail(rc, "synchronous");
    // Creating the table in an exclusive transaction takes the file's lock, held until close.
    rc = db.exec("BEGIN EXCLUSIVE");
    if (rc != SQLITE_OK) return fail(rc, "lock");
    rc = db.exec(kCreateTable);
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) return fail(rc, "create table");

    // Kept prepared for the store's life: a write binds its key and value and runs.
    SqliteStatement load;
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&put, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)"},
        {&remove, "DELETE FROM kv WHERE key = ?1"},
        {&clear, "DELETE FROM kv"},
        {&load, "SELECT key, value FROM kv"},
    };
    for (auto [statement, sql] : statements)
        if ((rc = db.prepare(sql, *statement)) != SQLITE_OK) return fail(rc, "prepare");
    while ((rc = load.step()) == SQLITE_ROW) {
        std::string key = load.columnText(0);
        int type = load.columnType(1);
        std::int64_t number = type == SQLITE_INTEGER ? load.columnInt64(1) : 0;
        if (type == SQLITE_TEXT) {
            values.insert_or_assign(std::move(key), Value(load.columnText(1)));
        } else if (type == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
                   number <= std::numeric_limits<int>::max()) {
            values.insert_or_assign(std::move(key), Value(static_cast<int>(number)));
        } else {
            Log::warning("key-value store: ignoring key \"" + key + "\" in " + file.string() +
                         ": its value is neither a text nor a 32-bit integer");
            strayRows = true;
        }
    }
    if (rc != SQLITE_DONE) return fail(rc, "load");
    return {};
}

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const fs::path& file) {
    auto store = inMemory();
    const std::string memoryOnly = "; keeping the values in memory only";

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::error("key-value store: cannot create the directory of " + file.string() + ": " +
                   ec.message() + memoryOnly);
        return store;
    }

    auto disk = std::make_unique<Disk>();
    Attempt attempt = disk->attach(file, store->values_);
    if (attempt.outcome == Outcome::Corrupt) {
        disk->abandon();
        disk.reset();
        store->values_.clear();
        fs::path aside = asideName(file);
        std::string why;
        if (!moveAside(file, aside, why)) {
            Log::error("key-value store: " + file.string() + " is corrupt (" + attempt.why +
                       ") and " + why + memoryOnly);
            return store;
        }
        Log::error("key-value store: " + file.string() + " is corrupt (" + attempt.why +
                   "); kept it as " + aside.string() + " and started an empty store");
        disk = std::make_unique<Disk>();
        attempt = disk->attach(file, store->values_);
    }

    switch (attempt.outcome) {
        case Outcome::Ok:
            store->disk_ = std::move(disk);
            return store;
        case Outcome::Busy:
            Log::warning("key-value store: " + file.string() + " is locked by another process (" +
                         attempt.why + ")" + memoryOnly);
            break;
        case Outcome::Corrupt:
        case Outcome::Failed:
            Log::error("key-value store: cannot open " + file.string() + " (" + attempt.why + ")" +
                       memoryOnly);
            break;
    }
    store->values_.clear();  // A half-loaded table is no truth to work on.
    return store;
}

fs::path KeyValueStore::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "brimmora" / "store.sqlite";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "brimmora" / "store.sqlite";
    return fs::path(".") / "brimmora-store.sqlite";
}

bool KeyValueStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* number = std::get_if<int>(&it->second);
    return number ? *number : fallback;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

void KeyValueStore::setInt(const std::string& key, int value) {
    store(key, Value(value));
}

void KeyValueStore::store(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // Unchanged: touch nothing.
    if (it == values_.end())
        it = values_.emplace(key, std::move(value)).first;
    else
        it->second = std::move(value);
    const Value& stored = it->second;

    if (disk_) {
        auto& put = disk_->put;
        put.bindText(1, key);
        if (auto* text = std::get_if<std::string>(&stored))
            put.bindText(2, *text);
        else
            put.bindInt64(2, std::get<int>(stored));
        if (put.run() == SQLITE_DONE)
            writeSucceeded();
        else
            writeFailed("store", key);
    }
    if (observer_) {
        auto* text = std::get_if<std::string>(&stored);
        observer_(key, text ? *text : std::to_string(std::get<int>(stored)));
    }
}

void KeyValueStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0 || !disk_) return;
    disk_->remove.bindText(1, key);
    if (disk_->remove.run() == SQLITE_DONE)
        writeSucceeded();
    else
        writeFailed("delete", key);
}

void KeyValueStore::deleteAll() {
    bool stray = disk_ && disk_->strayRows;
    if (values_.empty() && !stray) return;
    values_.clear();
    if (!disk_) return;
    if (disk_->clear.run() == SQLITE_DONE) {
        disk_->strayRows = false;
        writeSucceeded();
    } else {
        writeFailed("delete all keys", "");
    }
}

void KeyValueStore::writeSucceeded() {
    ++diskWrites_;
    if (disk_->failing) {
        disk_->failing = false;
        Log::info("key-value store: writes reach the file again");
    }
}

void KeyValueStore::writeFailed(const char* what, const std::string& key) {
    if (disk_->failing) return;
    disk_->failing = true;
    Log::error(std::string("key-value store: cannot ") + what +
               (key.empty() ? "" : " \"" + key + "\"") + " in the file (" + disk_->db.error() +
               "); the value is kept in memory, further failures are not logged until a write "
               "succeeds");
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::values() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine
