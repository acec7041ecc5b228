#pragma once
// The persistent key-value store: the game's saved state (coins, lock states, the mute flag).
//
// Write-through over SQLite: every effective write returns only after SQLite has committed it to
// its write-ahead log with synchronous=FULL, so a kill -9 (or a power cut) right after loses
// nothing. The whole table is cached in memory: reads never query, and a write of the value already
// stored (same type, same value) touches nothing, so a component may write its key every frame.
//
// The log is folded back into the file every few dozen writes and kept short, so the store goes on
// saving on a nearly full disk. A write that fails anyway is retried after a checkpoint, and what
// still cannot be written is retried with the next change (and at close): it stays in memory, and
// one notice (takeNotice) tells the player once that progress cannot be saved.
//
// Values are typed: a key holds either a text or an integer. getInt of a text value and getString
// of an integer value return the fallback, as in the mobile-engine store the game was designed on
// ("5" stored with setString is not the integer 5). Writing the other type replaces the value.
//
// Nothing here throws or stops the game: a file that cannot be opened or written is logged, and
// the values live on in memory; access() says how the store stands, so the application can refuse
// to start on a store another instance holds. One thread (the game's) uses a store.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
  public:
    // A stored value: a text or an integer.
    using Value = std::variant<std::string, int>;
    using WriteObserver = std::function<void(const std::string& key, const std::string& value)>;

    // How the store stands with its file.
    enum class Access {
        Saving,    // Read from the file; every change is written to it.
        ReadOnly,  // Read from a file that cannot be written (a write-protected file, folder or
                   // mount): changes live in memory only.
        InUse,     // Another process (another game instance) holds the file: nothing was read.
        NotAFile,  // The path names a folder, a device or another non-regular file: untouched.
        Failed,    // The file could not be opened or read: memory only.
        Memory,    // inMemory(): no file at all.
    };

    // A row of the file that the game does not read: a REAL, a BLOB, a NULL or an integer beyond
    // 32 bits. It is left as it is in the file (deleteAll removes it).
    struct SkippedRow {
        std::string key;
        std::string type;   // "real", "blob", "null" or "integer"
        std::string value;  // As text; a blob in hexadecimal.
    };

    // Opens (creating if needed) the store file and loads it; never fails, see access(). A missing
    // directory is created. A corrupt file (not a database, or malformed) is renamed to
    // "<name>.corrupt-<UTC timestamp>" (its -wal and -shm files likewise), logged, and an empty
    // store is made in its place. While open, the store holds the file exclusively.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
    // A store that keeps its values in memory only.
    static std::unique_ptr<KeyValueStore> inMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // True when the key holds a value of either type.
    bool hasKey(const std::string& key) const;
    // The text under the key; the fallback when the key is absent or holds an integer.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    // The integer under the key; the fallback when the key is absent or holds a text.
    int getInt(const std::string& key, int fallback = 0) const;
    // Stores a text or an integer under the key; a no-op when the key already holds exactly that.
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    // Removes the key; a no-op when it is absent.
    void deleteKey(const std::string& key);
    // Removes every key; a no-op when the store is empty.
    void deleteAll();

    // How many times SQLite committed changes to the file; unchanged writes add none.
    std::uint64_t diskWrites() const { return diskWrites_; }
    // Called after each set that changed the stored value (whether or not the file took it), with
    // the key and the value as text (an integer in decimal). Deletes are not reported.
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }
    Access access() const { return access_; }
    // True while changes are written to the file (Saving).
    bool persistent() const { return disk_ != nullptr; }
    // True when changes are waiting in memory for the file to take them.
    bool unsaved() const { return !dirty_.empty() || clearPending_; }
    // Tries once more to write the changes waiting for the file (the app going to the
    // background, where it may be ended without a word); nothing when none waits.
    void save() {
        if (disk_ && unsaved()) flush();
    }
    // A text for the player about progress that is not being saved, once per cause (opened
    // read-only or not at all, writes failing); empty when there is none new.
    std::string takeNotice() { return std::exchange(notice_, {}); }

    // Every key with its value, ordered by key.
    std::map<std::string, Value> values() const;
    // The rows of the file that were not loaded, ordered by key.
    const std::vector<SkippedRow>& skippedRows() const { return skipped_; }

  private:
    struct Disk;  // The SQLite connection and its prepared statements (key_value_store.cpp).

    KeyValueStore();
    void store(const std::string& key, Value value);
    // Writes every change not yet in the file, in one transaction; after a failure once more
    // following a checkpoint. What fails stays marked for the next try.
    void flush();
    bool writeDirty();
    void writeFailed();

    std::unordered_map<std::string, Value> values_;
    std::vector<SkippedRow> skipped_;
    std::unique_ptr<Disk> disk_;
    Access access_ = Access::Memory;
    std::set<std::string> dirty_;  // Keys whose value (or absence) the file does not hold yet.
    bool clearPending_ = false;    // A deleteAll the file has not taken yet.
    std::uint64_t diskWrites_ = 0;
    std::string notice_;
    WriteObserver observer_;
};

}  // namespace engine
