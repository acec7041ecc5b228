#include "platform/key_value_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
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
// The log is folded back into the file every this many pages (4 KiB each) and cut back to
// kLogBytes after that, so a store of a few kilobytes needs well under a megabyte of disk.
constexpr int kCheckpointPages = 32;
constexpr int kLogBytes = 128 * 1024;

constexpr const char* kCannotSave = "Progress cannot be saved";
constexpr const char* kReadOnly = "Progress will not be saved: the save file is read-only";

// `value` is declared without a type so that it has no affinity: SQLite keeps each value's own
// storage class (TEXT or INTEGER), which is the value's type. "ANY" would mean NUMERIC affinity
// here and turn the text "5" into the integer 5.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

enum class Outcome { Ok, Corrupt, Busy, ReadOnly, Failed };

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

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Whether this process may write the path (a read-only mount counts, also for root).
bool writable(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

std::string hexText(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace

// Members are destroyed bottom-up: the statements are finalized before the connection closes.
struct KeyValueStore::Disk {
    fs::path file;
    SqliteDb db;
    SqliteStatement put, remove, clear;
    bool failing = false;  // The last flush failed; later failures are not logged again.
    std::string lastError;

    // Opens the file, takes it exclusively and loads every row into `values`; the rows of other
    // types go to `skipped`.
    Attempt attach(const fs::path& path, std::unordered_map<std::string, Value>& values,
                   std::vector<SkippedRow>& skipped);
    // Lets go of a corrupt file without writing to it.
    void abandon() {
        put = {};
        remove = {};
        clear = {};
        db.closeUntouched();
    }

  private:
    Attempt fail(int rc, const char* step) const {
        Outcome outcome = sqliteIsCorrupt(rc)              ? Outcome::Corrupt
                          : sqliteIsBusy(rc)               ? Outcome::Busy
                          : (rc & 0xff) == SQLITE_READONLY ? Outcome::ReadOnly
                                                           : Outcome::Failed;
        return {outcome, std::string(step) + ": " + db.error()};
    }
};

Attempt KeyValueStore::Disk::attach(const fs::path& path,
                                    std::unordered_map<std::string, Value>& values,
                                    std::vector<SkippedRow>& skipped) {
    file = path;
    int rc = db.open(file.string(), kBusyTimeoutMs);
    if (rc != SQLITE_OK) return fail(rc, "open");
    if (db.readOnly()) return {Outcome::ReadOnly, "the file is write-protected"};

    // Exclusive locking: the cache is the truth, so a second process (another game instance)
    // must not write behind its back; it finds the file busy.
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
    // A short log: it needs little room beside the file, and a checkpoint after a failed write
    // frees what it holds.
    std::string ignored;
    rc = db.queryText(("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages)).c_str(),
                      ignored);
    if (rc == SQLITE_OK)
        rc = db.queryText(("PRAGMA journal_size_limit=" + std::to_string(kLogBytes)).c_str(),
                          ignored);
    if (rc != SQLITE_OK) return fail(rc, "log size");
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
        {&load, "SELECT key, value FROM kv ORDER BY key"},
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
            SkippedRow row{std::move(key), "", load.columnText(1)};
            row.type = type == SQLITE_INTEGER ? "integer"
                       : type == SQLITE_FLOAT ? "real"
                       : type == SQLITE_BLOB  ? "blob"
                                              : "null";
            if (type == SQLITE_BLOB) row.value = hexText(row.value);
            skipped.push_back(std::move(row));
        }
    }
    if (rc != SQLITE_DONE) return fail(rc, "load");
    return {};
}

namespace {

// Reads a store that cannot be written from a copy in a private temporary folder, so that SQLite
// may replay the file's log (which it cannot do in place without writing beside it).
Attempt loadCopy(const fs::path& file, const std::function<Attempt(const fs::path&)>& attach) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "brimmora-store-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data()))
        return {Outcome::Failed, "no temporary folder to read a copy in"};
    const fs::path folder = pattern;
    const fs::path copy = folder / "store.sqlite";
    Attempt attempt;
    for (const char* suffix : {"", "-wal"}) {
        fs::path from = withSuffix(file, suffix);
        if (*suffix && !fs::is_regular_file(from, ec)) continue;
        fs::copy_file(from, withSuffix(copy, suffix), ec);
        if (!ec)
            fs::permissions(withSuffix(copy, suffix),
                            fs::perms::owner_read | fs::perms::owner_write, ec);
        if (ec) attempt = {Outcome::Failed, "cannot copy " + from.string() + ": " + ec.message()};
    }
    if (attempt.outcome == Outcome::Ok) attempt = attach(copy);
    fs::remove_all(folder, ec);
    return attempt;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    if (!disk_ || !unsaved()) return;
    flush();  // A last try for what failed before.
    if (unsaved())
        Log::error("key-value store: " + std::to_string(dirty_.size() + clearPending_) +
                   " changes never reached " + disk_->file.string() + " and are lost");
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const fs::path& file) {
    auto store = inMemory();
    const std::string memoryOnly = "; keeping the values in memory only";
    auto failed = [&](const std::string& line) {
        Log::error("key-value store: " + line + memoryOnly);
        store->values_.clear();  // A half-loaded table is no truth to work on.
        store->skipped_.clear();
        store->access_ = Access::Failed;
        store->notice_ = kCannotSave;
        return std::move(store);
    };

    std::error_code statusError, ec;  // A missing file is an error for fs::status.
    const fs::file_status status = fs::status(file, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        Log::error("key-value store: " + file.string() +
                   " is not a regular file (a folder or a device); it is left alone");
        store->access_ = Access::NotAFile;
        return store;
    }
    const bool exists = fs::exists(status);
    if (!exists && file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return failed("cannot create the directory of " + file.string() + ": " + ec.message());

    auto disk = std::make_unique<Disk>();
    Attempt attempt;
    if (exists && (!writable(file) || !writable(folderOf(file))))
        attempt = {Outcome::ReadOnly, writable(file) ? "its folder is write-protected"
                                                     : "the file is write-protected"};
    else
        attempt = disk->attach(file, store->values_, store->skipped_);
    if (attempt.outcome == Outcome::Corrupt) {
        disk->abandon();
        disk = std::make_unique<Disk>();
        store->values_.clear();
        store->skipped_.clear();
        fs::path aside = asideName(file);
        std::string why;
        if (!moveAside(file, aside, why))
            return failed(file.string() + " is corrupt (" + attempt.why + ") and " + why);
        Log::error("key-value store: " + file.string() + " is corrupt (" + attempt.why +
                   "); kept it as " + aside.string() + " and started an empty store");
        attempt = disk->attach(file, store->values_, store->skipped_);
    }

    switch (attempt.outcome) {
        case Outcome::Ok:
            store->disk_ = std::move(disk);
            store->access_ = Access::Saving;
            return store;
        case Outcome::ReadOnly: {
            disk.reset();
            store->values_.clear();
            store->skipped_.clear();
            Attempt read = loadCopy(file, [&](const fs::path& copy) {
                Disk reader;  // Closed before the copy is removed.
                return reader.attach(copy, store->values_, store->skipped_);
            });
            if (read.outcome != Outcome::Ok)
                return failed("cannot read " + file.string() + ", which cannot be written (" +
                              attempt.why + "; " + read.why + ")");
            Log::warning("key-value store: " + file.string() + " cannot be written (" +
                         attempt.why + "); playing from its values, changes are not saved");
            store->access_ = Access::ReadOnly;
            store->notice_ = kReadOnly;
            return store;
        }
        case Outcome::Busy:
            Log::error("key-value store: " + file.string() + " is held by another process (" +
                       attempt.why + ")");
            store->values_.clear();
            store->skipped_.clear();
            store->access_ = Access::InUse;
            return store;
        case Outcome::Corrupt:
        case Outcome::Failed:
            break;
    }
    return failed("cannot open " + file.string() + " (" + attempt.why + ")");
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
        dirty_.insert(key);
        flush();
    }
    if (observer_) {
        auto* text = std::get_if<std::string>(&stored);
        observer_(key, text ? *text : std::to_string(std::get<int>(stored)));
    }
}

void KeyValueStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0 || !disk_) return;
    dirty_.insert(key);
    flush();
}

void KeyValueStore::deleteAll() {
    bool stray = disk_ && !skipped_.empty();
    if (values_.empty() && !stray) return;
    values_.clear();
    if (!disk_) return;
    dirty_.clear();
    clearPending_ = true;
    flush();
}

void KeyValueStore::flush() {
    if (!disk_ || !unsaved()) return;
    bool written = writeDirty();
    if (!written) {
        // Folding the log back into the file and cutting it to nothing frees the room that a
        // nearly full disk lacks; then once more.
        disk_->db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        written = writeDirty();
    }
    if (!written) return writeFailed();
    ++diskWrites_;
    if (disk_->failing) {
        disk_->failing = false;
        Log::info("key-value store: writes reach " + disk_->file.string() + " again");
    }
}

bool KeyValueStore::writeDirty() {
    Disk& disk = *disk_;
    const bool several = dirty_.size() + (clearPending_ ? 1 : 0) > 1;
    bool ok = !several || disk.db.exec("BEGIN IMMEDIATE") == SQLITE_OK;
    if (ok && clearPending_) ok = disk.clear.run() == SQLITE_DONE;
    for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
        auto it = values_.find(*key);
        SqliteStatement& statement = it == values_.end() ? disk.remove : disk.put;
        statement.bindText(1, *key);
        if (it != values_.end()) {
            if (auto* text = std::get_if<std::string>(&it->second))
                statement.bindText(2, *text);
            else
                statement.bindInt64(2, std::get<int>(it->second));
        }
        ok = statement.run() == SQLITE_DONE;
    }
    if (several && ok) ok = disk.db.exec("COMMIT") == SQLITE_OK;
    if (!ok) {
        disk.lastError = disk.db.error();
        if (several) disk.db.exec("ROLLBACK");
        return false;
    }
    if (clearPending_) skipped_.clear();
    dirty_.clear();
    clearPending_ = false;
    return true;
}

void KeyValueStore::writeFailed() {
    if (disk_->failing) return;
    disk_->failing = true;
    notice_ = kCannotSave;
    Log::error("key-value store: cannot write to " + disk_->file.string() + " (" +
               disk_->lastError +
               "); the changes are kept in memory and tried again with the next one, further "
               "failures are not logged until a write succeeds");
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::values() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine
