/*
 * Runs the store against real files in a temporary folder and checks what it reports, logs and
 * leaves on disk. The fixture supplies the folder, the path of the store file and a shared check
 * for damaged files. A file has one holder at a time, so a test that reads values back first
 * destroys the writing store, by closing its scope or by reset(), and then opens a new one. Cases
 * that need a killed process, a process-wide limit or a second holder fork a child, which reports
 * through its exit status or a pipe because its test assertions would not reach the parent.
 */
#include "platform/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Reads byte for byte, NULs included. A file that cannot be opened gives an empty string, not an
// error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before a store opens it. Missing parent folders are not created.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class KeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = testing_support::makeTempFolder("brimmora-kvs-" + name);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The fixture does not create "saves": in the tests that open this path straight away, the
    // store has to make the folder itself.
    fs::path file() const { return dir_ / "saves" / "store.sqlite"; }

    // Opens a store on a file holding `bytes` and checks the file was set aside untouched and a
    // working empty store took its place.
    void expectKeptAsideAndReplaced(const std::string& bytes) {
        // Needs the "saves" folder to exist and no store to be holding the file.
        writeFile(file(), bytes);
        LogCapture log;
        auto store = KeyValueStore::open(file());
        ASSERT_TRUE(store->persistent());
        EXPECT_FALSE(store->hasKey("Scores"));

        std::vector<fs::path> aside;  // Its -wal, if any, is set aside beside it.
        // regex_match must cover the whole name, so a file with a further suffix such as "-wal" is
        // not counted. The stamp is eight digits, a T, six digits and a Z.
        for (auto& entry : fs::directory_iterator(file().parent_path()))
            if (std::regex_match(entry.path().filename().string(),
                                 std::regex(R"(store\.sqlite\.corrupt-\d{8}T\d{6}Z)")))
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), bytes);
        // The log has to name the new path, so that the old save can be found.
        EXPECT_TRUE(log.contains(LogLevel::Error, aside[0].string()));

        store->setInt("Scores", 7);
        // Lets go of the file; while this store held it, the open below would come back as InUse
        // with an empty store.
        store.reset();
        EXPECT_EQ(KeyValueStore::open(file())->getInt("Scores"), 7);
    }

    fs::path dir_;
};

TEST_F(KeyValueStoreTest, ValuesRoundTripWithTheirType) {
    auto store = KeyValueStore::open(file());
    ASSERT_TRUE(store->persistent());
    EXPECT_FALSE(store->hasKey("Scores"));
    EXPECT_EQ(store->getString("Scores", "none"), "none");
    // The fallback differs from 0, so it cannot be confused with a default-built integer.
    EXPECT_EQ(store->getInt("Scores", 2), 2);

    store->setString("Scores", "150");
    store->setInt("level", -7);
    EXPECT_TRUE(store->hasKey("Scores"));
    EXPECT_EQ(store->getString("Scores"), "150");
    EXPECT_EQ(store->getInt("Scores", 99), 99);  // A text is not an integer, even "150".
    EXPECT_EQ(store->getInt("level"), -7);
    EXPECT_EQ(store->getString("level", "fallback"), "fallback");

    store->setInt("Scores", 150);  // The other type replaces the value.
    EXPECT_EQ(store->getInt("Scores"), 150);
    EXPECT_EQ(store->getString("Scores", "fallback"), "fallback");

    store->deleteKey("level");
    EXPECT_FALSE(store->hasKey("level"));
    // Clears the text-turned-integer "Scores", the one key still left after deleteKey.
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("Scores"));
}

// The first block writes and closes, the second reads what reached the file. The length 34 given
// for the tricky text counts the inner NUL, "tail" and the literal's own closing NUL; without a
// length the text would end at the "--".
TEST_F(KeyValueStoreTest, ReopenedFileSeesTheValues) {
    // Quotes, SQL, a NUL and non-ASCII: values are bound, never spliced into SQL.
    const std::string tricky = std::string("it's \"x\"); DROP TABLE kv; --\0tail", 34) + "雪";
    {
        auto store = KeyValueStore::open(file());
        store->setString("text", "5");
        store->setInt("number", 5);
        store->setInt("max", INT_MAX);
        store->setInt("min", INT_MIN);
        store->setString("empty", "");
        // Serves as key and as value, so both ways into the database are tested with the same
        // bytes.
        store->setString(tricky, tricky);
        store->setString("gone", "x");
        store->deleteKey("gone");
    }
    {
        auto store = KeyValueStore::open(file());
        EXPECT_EQ(store->getString("text"), "5");
        EXPECT_EQ(store->getInt("text", -1), -1);
        EXPECT_EQ(store->getInt("number"), 5);
        EXPECT_EQ(store->getString("number", "fallback"), "fallback");
        EXPECT_EQ(store->getInt("max"), INT_MAX);
        EXPECT_EQ(store->getInt("min"), INT_MIN);
        // A stored empty string is a value: the key exists and the fallback is not used.
        EXPECT_TRUE(store->hasKey("empty"));
        EXPECT_EQ(store->getString("empty", "fallback"), "");
        EXPECT_EQ(store->getString(tricky), tricky);
        EXPECT_FALSE(store->hasKey("gone"));
        // Clearing must reach the file too, which the fresh store after this block checks.
        store->deleteAll();
    }
    EXPECT_FALSE(KeyValueStore::open(file())->hasKey("number"));
}

TEST_F(KeyValueStoreTest, UnchangedWriteTouchesNothing) {
    auto store = KeyValueStore::open(file());
    std::vector<std::string> trace;
    store->setWriteObserver([&](const std::string& key, const std::string& value) {
        trace.push_back(key + "=" + value);
    });

    store->setInt("Scores", 10);
    EXPECT_EQ(store->diskWrites(), 1u);
    // A game may set the same value every frame; a hundred repeats must leave the count at 1.
    for (int frame = 0; frame < 100; ++frame) store->setInt("Scores", 10);
    EXPECT_EQ(store->diskWrites(), 1u);

    store->setString("Scores", "10");  // Same text, other type: a change.
    store->setString("Scores", "10");
    store->deleteKey("absent");
    // One write for the integer 10 and one for the text "10"; the repeated text and the deletion
    // of an absent key add none.
    EXPECT_EQ(store->diskWrites(), 2u);
    // The observer receives the value as text whatever its type, so the two changes look alike
    // here. It hears changes, not calls: 102 of the sets were repeats or type changes, yet two
    // entries remain.
    EXPECT_EQ(trace, (std::vector<std::string>{"Scores=10", "Scores=10"}));

    auto memory = KeyValueStore::inMemory();
    memory->setInt("Scores", 10);
    EXPECT_FALSE(memory->persistent());
    EXPECT_EQ(memory->getInt("Scores"), 10);
    EXPECT_EQ(memory->diskWrites(), 0u);
}

TEST_F(KeyValueStoreTest, WriteSurvivesKillRightAfterIt) {
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // SIGKILL runs no destructors, so the store is never closed properly. Exit code 3 means the
    // file could not be used, 4 that an exception was thrown or the kill did not take effect.
    if (child == 0) {
        // The child never returns into the test framework: it dies by SIGKILL or _exit.
        try {
            auto store = KeyValueStore::open(file());
            if (!store->persistent()) ::_exit(3);
            store->setString("Scores", "150");
            store->setInt("ItemLock_3", 0);
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The values exist only in the write-ahead log: the reopen must recover them from it.
    fs::path wal = file();
    // Appending with += adds no separator and gives "store.sqlite-wal" beside the file; /= would
    // look inside it.
    wal += "-wal";
    EXPECT_GT(fs::file_size(wal), 0u);

    auto store = KeyValueStore::open(file());
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->getString("Scores"), "150");
    // The stored value is 0, so a fallback of -1 tells it from a lost key.
    EXPECT_EQ(store->getInt("ItemLock_3", -1), 0);
}

// Runs in a child because the size limit and the signal setting apply to a whole process and would
// disturb the other tests.
TEST_F(KeyValueStoreTest, FailedWritesAreTriedAgainWithTheNextChange) {
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A file size limit of 0 makes every write of the child fail, the checkpoint's too; the
        // exit code names a failed check.
        int failed = 0;
        try {
            auto store = KeyValueStore::open(file());
            store->setString("Scores", "150");
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit saved = limit;
            // Only the soft limit drops, so the process may raise it again later. SIGXFSZ has to
            // be ignored before the limit applies: its default action would kill the child, while
            // ignored it lets the write fail with an error.
            limit.rlim_cur = 0;
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            LogCapture log;
            for (int coins = 151; coins <= 160; ++coins)
                store->setString("Scores", std::to_string(coins));
            store->setString("ItemLock_3", "False");
            store->deleteKey("absent");
            // Reads are answered with the newest values even though none of them reached the disk.
            // The single disk write expected below is the "150" from before the limit.
            if (store->getString("Scores") != "160" || store->getString("ItemLock_3") != "False")
                failed = 10;
            else if (log.lines.size() != 1 || !log.contains(LogLevel::Error, "cannot write"))
                failed = 11;  // One error for a run of failures.
            else if (store->diskWrites() != 1 || !store->unsaved())
                failed = 12;
            else if (store->takeNotice() != "Progress cannot be saved" ||
                     !store->takeNotice().empty())
                failed = 13;  // One notice for the player, not one per write.
            ::setrlimit(RLIMIT_FSIZE, &saved);
            store->setInt("after", 1);  // Takes the earlier changes along.
            // The count goes from 1 to 2: one write carries "Scores", "ItemLock_3" and "after"
            // together. Testing !failed first keeps the code of an earlier failure.
            if (!failed && (store->diskWrites() != 2 || store->unsaved() || !log.contains("again")))
                failed = 14;
        } catch (...) {
            failed = 15;
        }
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    // The code is 0 or one of 10 to 15, matching the assignments to failed above.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "failed check in the child";
    auto store = KeyValueStore::open(file());
    EXPECT_EQ(store->getString("Scores"), "160");
    EXPECT_EQ(store->getString("ItemLock_3"), "False");
    EXPECT_EQ(store->getInt("after"), 1);
}

TEST_F(KeyValueStoreTest, FileThatIsNoDatabaseIsKeptAside) {
    std::string garbage;
    for (int i = 0; i < 300; ++i) garbage += "not a database " + std::to_string(i) + '\n';
    // The store has not run yet, so the folder must be made here before the garbage can be
    // written.
    fs::create_directories(file().parent_path());
    expectKeptAsideAndReplaced(garbage);
}

TEST_F(KeyValueStoreTest, MalformedDatabaseIsKeptAside) {
    {
        auto store = KeyValueStore::open(file());
        for (int i = 0; i < 200; ++i) store->setString("key " + std::to_string(i), "value");
    }
    // Read after the store has closed, since until then values may sit in the log and not in the
    // main file. The size check below makes sure that a second page exists to damage.
    std::string bytes = readFile(file());
    ASSERT_GE(bytes.size(), 8192u);
    // Bytes 0 to 4095, with the database header, stay intact, so the file still looks like a
    // database and the damage shows only beyond the first page.
    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xAB');  // Page 2: the table's root.
    expectKeptAsideAndReplaced(bytes);
}

TEST_F(KeyValueStoreTest, PathThatIsNoRegularFileIsLeftAlone) {
    fs::create_directories(file());  // A folder where the file should be.
    fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sorted because directory iteration has no fixed order. It does not descend into subfolders,
    // so "saves" is listed separately.
    auto listing = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = listing(dir_), beforeSaves = listing(file().parent_path());
    for (const fs::path& path : {file(), fifo, fs::path("/dev/null")}) {
        LogCapture log;
        auto store = KeyValueStore::open(path);
        EXPECT_EQ(store->access(), KeyValueStore::Access::NotAFile) << path;
        EXPECT_TRUE(log.contains(LogLevel::Error, path.string() + " is not a regular file"));
        store->setInt("Scores", 3);
        EXPECT_EQ(store->getInt("Scores"), 3);
        EXPECT_EQ(store->diskWrites(), 0u);
    }
    // Equal listings show that nothing was renamed, removed or created beside these paths, neither
    // a log nor a set-aside copy.
    EXPECT_EQ(listing(dir_), before);
    EXPECT_EQ(listing(file().parent_path()), beforeSaves);
    EXPECT_FALSE(fs::exists("/dev/null-wal"));

    // A file where the directory should be.
    LogCapture log;
    writeFile(dir_ / "plain", "x");
    // The parent of this path is a plain file, so the failure comes while making the folder and is
    // reported as Failed, not NotAFile.
    auto other = KeyValueStore::open(dir_ / "plain" / "store.sqlite");
    EXPECT_EQ(other->access(), KeyValueStore::Access::Failed);
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot create the directory"));
    EXPECT_EQ(other->takeNotice(), "Progress cannot be saved");
}

// Both stores live in this one process, although the message speaks of another: the hold must also
// work between two stores of the same process.
TEST_F(KeyValueStoreTest, FileHeldByAnotherStoreIsInUse) {
    auto owner = KeyValueStore::open(file());
    owner->setInt("Scores", 1);
    LogCapture log;
    auto second = KeyValueStore::open(file());
    EXPECT_EQ(second->access(), KeyValueStore::Access::InUse);
    EXPECT_TRUE(log.contains(LogLevel::Error, file().string() + " is held by another process"));
    second->setInt("Scores", 2);
    owner->setInt("Scores", 3);
    owner.reset();
    // The 2 stayed in the memory of the second store, which is still alive here and does not block
    // the reopening.
    EXPECT_EQ(KeyValueStore::open(file())->getInt("Scores"), 3);
}

TEST_F(KeyValueStoreTest, FileHeldByAnotherProcessIsInUseUntilItLetsGo) {
    // The child reports on held that it has the file; the parent answers on release. Both pipes
    // are made before the fork so that both processes share them.
    int held[2], release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Another game instance: holds the file until told to let go, then exits at once.
        auto owner = KeyValueStore::open(file());
        owner->setInt("Scores", 5);
        char byte = owner->persistent() ? 'y' : 'n';
        if (::write(held[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) ::_exit(2);
        // _exit runs no destructors, so the store is closed explicitly first.
        owner.reset();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has opened the file and written 5, so the open below cannot come too
    // early.
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y') << "the other process opened the file";
    {
        LogCapture log;
        auto second = KeyValueStore::open(file());
        EXPECT_EQ(second->access(), KeyValueStore::Access::InUse);
        EXPECT_FALSE(second->hasKey("Scores")) << "an empty store, not a half-read one";
        EXPECT_TRUE(log.contains(LogLevel::Error, "held by another process"));
        second->setInt("Scores", 9);  // kept in memory only
    }
    ASSERT_EQ(::write(release[1], "g", 1), 1);
    int status = 0;
    // Waiting for the child's exit guarantees that the file has been let go before it is opened
    // again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    for (int fd : {held[0], held[1], release[0], release[1]}) ::close(fd);

    auto store = KeyValueStore::open(file());
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->getInt("Scores"), 5);
}

}  // namespace
}  // namespace engine
