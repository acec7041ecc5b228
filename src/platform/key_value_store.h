#pragma once
// The persistent key-value store: the game's saved state (coins, lock states, the mute flag).
//
// Write-through over SQLite: every effective write returns only after SQLite has committed it to
// its write-ahead log with synchronous=FULL, so a kill -9 (or a power cut) right after loses
// nothing. The whole table is cached in memory: reads never query, and a write of the value already
// stored (same type, same value) touches nothing, so a component may write its key every frame.
//
// Values are typed: a key holds either a text or an integer. getInt of a text value and getString
// of an integer value return the fallback, as in the mobile-engine store the game was designed on
// ("5" stored with setString is not the integer 5). Writing the other type replaces the value.
//
// Nothing here throws or stops the game: a file that cannot be opened, is locked by another process
// or fails later is logged, and the values live on in memory. One thread (the game's) uses a store.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

class KeyValueStore {
  public:
    // A stored value: a text or an integer.
    using Value = std::variant<std::string, int>;
    using WriteObserver = std::function<void(const std::string& key, const std::string& value)>;

    // Opens (creating if needed) the store file and loads it; never fails. A missing directory is
    // created. A file that cannot be opened or is held by another process is logged and the store
    // runs in memory only (persistent() is false). A corrupt file (not a database, or malformed) is
    // renamed to "<name>.corrupt-<UTC timestamp>" (its -wal and -shm files likewise), logged, and
    // an empty store is made in its place. While open, the store holds the file exclusively.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
    // A store that keeps its values in memory only.
    static std::unique_ptr<KeyValueStore> inMemory();
    // $XDG_DATA_HOME/brimmora/store.sqlite (an absolute XDG_DATA_HOME only, as the XDG base
    // directory rules say), else $HOME/.local/share/brimmora/store.sqlite, else
    // ./brimmora-store.sqlite.
    static std::filesystem::path defaultPath();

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

    // How many writes SQLite committed to the file (sets and deletes); unchanged writes add none.
    std::uint64_t diskWrites() const { return diskWrites_; }
    // Called after each set that changed the stored value (whether or not the file took it), with
    // the key and the value as text (an integer in decimal). Deletes are not reported.
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }
    // False when the store keeps its values in memory only (inMemory(), or a failure at open).
    bool persistent() const { return disk_ != nullptr; }

    // Every key with its value, ordered by key.
    std::map<std::string, Value> values() const;

  private:
    struct Disk;  // The SQLite connection and its prepared statements (key_value_store.cpp).

    KeyValueStore();
    void store(const std::string& key, Value value);
    // Logs a failed write once per run of failures; the value stays in memory.
    void writeFailed(const char* what, const std::string& key);
    void writeSucceeded();

    std::unordered_map<std::string, Value> values_;
    std::unique_ptr<Disk> disk_;
    std::uint64_t diskWrites_ = 0;
    WriteObserver observer_;
};

}  // namespace engine
