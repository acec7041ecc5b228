// The executable on stores it must not write or must not share: a second game on a store is
// refused while the first keeps every write, a read-only store plays from its values and says so
// once, a path that is no regular file is refused, and --dump-store shows what the game skips.
#ifdef BRIMMORA_EXE

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/brimmora_exe.h"
#include "platform/internal/sqlite_db.h"
#include "platform/key_value_store.h"
#include "support/private_mount.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
namespace fs = std::filesystem;

// The store's values as --dump-store prints them, texts and numbers alike as text.
std::map<std::string, std::string> dumped(const fs::path& store, const ScratchDir& dir) {
    ExeResult r = runBrimmora({"--store", store.string(), "--dump-store"}, dir);
    std::map<std::string, std::string> values;
    if (r.exitCode != 0) return values;
    const auto parsed = nlohmann::json::parse(r.output);
    for (auto& [key, value] : parsed.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

TEST(StoreRun, SecondGameOnAStoreIsRefusedWhileTheFirstKeepsEveryWrite) {
    ScratchDir dir("store_second");
    const fs::path store = dir / "progress.sqlite", trace = dir / "first.jsonl";
    // Five minutes of drinking a glass empty and refilling it, over and over: a write each time.
    std::string cycles;
    for (int i = 0; i < 30; ++i) {
        auto at = [&](int second) { return "{\"t\":" + std::to_string(10 * i + second); };
        cycles += at(1) + ",\"accel\":[-0.9848,0.1736,0]}\n" + at(6) + ",\"accel\":[0,-1,0]}\n" +
                  at(7) + ",\"key\":\"F\"}\n";
    }
    const fs::path play = dir.write("play.jsonl", cycles);
    pid_t first = ::fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        // A long play, so that it still runs while the second one tries.
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(BRIMMORA_EXE, BRIMMORA_EXE, "--headless", "--scene", "Game", "--seconds", "300",
                "--replay", play.c_str(), "--store", store.c_str(), "--trace", trace.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The first holds the store once its trace has begun.
    for (int i = 0; i < 500 && (!fs::exists(trace) || fs::file_size(trace) == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ExeResult second = runBrimmora(
        {"--headless", "--scene", "Game", "--seconds", "1", "--store", store.string()}, dir);
    ExeResult dump = runBrimmora({"--store", store.string(), "--dump-store"}, dir);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "first game's status " << status;

    EXPECT_EQ(second.exitCode, 3);
    EXPECT_NE(second.errors.find("already running on the store " + store.string()),
              std::string::npos)
        << second.errors;
    EXPECT_EQ(dump.exitCode, 3) << dump.errors;
    // Every value the first game wrote, as its trace last shows it, is in the store.
    std::map<std::string, std::string> last;
    for (const auto& record : readTrace(trace))
        if (record.contains("stored"))
            for (auto& [key, value] : record["stored"].items())
                last[key] = value.is_string() ? value.get<std::string>() : value.dump();
    ASSERT_GT(last.size(), 1u);
    auto stored = dumped(store, dir);
    for (const auto& [key, value] : last) EXPECT_EQ(stored[key], value) << key;
}

TEST(StoreRun, ReadOnlyStorePlaysFromItsBalanceAsStored) {
    ScratchDir dir("store_read_only");
    const fs::path mount = dir / "ro";
    fs::create_directories(mount);
    brimmora::testing::inPrivateTmpfs(mount, "size=4m", [&] {
        int check = 0;
        for (const char* balance : {"3.7", "-50", "1e20"}) {
            const fs::path store =
                mount / (std::string("store") + std::to_string(check) + ".sqlite");
            engine::KeyValueStore::open(store)->setString("Scores", balance);
            if (!brimmora::testing::remountReadOnly(mount)) return 1;
            const fs::path trace = dir / "trace.jsonl";
            ExeResult run = runBrimmora({"--headless", "--scene", "Game", "--seconds", "1",
                                         "--store", store.string(), "--trace", trace.string()},
                                        dir);
            check += 10;
            if (run.exitCode != 0) return check + 1;
            const auto records = readTrace(trace);
            if (records.empty() || records.front()["coins"] != std::stod(balance)) return check + 2;
            int toasts = 0;
            for (const auto& record : records)
                if (record.contains("toasts"))
                    for (const auto& toast : record["toasts"])
                        toasts += toast["text"] ==
                                  "Progress will not be saved: the save file is read-only";
            if (toasts != 1) return check + 3;
            if (dumped(store, dir)["Scores"] != balance) return check + 4;
            if (::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT, nullptr) != 0)
                return check + 5;  // Writable again for the next balance.
        }
        return 0;
    });
}

TEST(StoreRun, PathThatIsNoRegularFileIsRefused) {
    ScratchDir dir("store_not_a_file");
    fs::create_directories(dir / "folder");
    const std::vector<std::string> paths{"/dev/null", "/dev/full", (dir / "folder").string()};
    for (const std::string& path : paths) {
        ExeResult run = runBrimmora({"--headless", "--seconds", "1", "--store", path}, dir);
        EXPECT_EQ(run.exitCode, 2) << path;
        EXPECT_NE(run.errors.find(path + " is not a regular file"), std::string::npos)
            << run.errors;
    }
    EXPECT_FALSE(fs::exists("/dev/null-wal"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST(StoreRun, DumpStoreMarksTheRowsTheGameSkips) {
    ScratchDir dir("store_skipped");
    const fs::path store = dir / "progress.sqlite";
    engine::KeyValueStore::open(store)->setString("Scores", "12");
    {
        engine::SqliteDb db;
        ASSERT_EQ(db.open(store.string(), 100), 0);
        ASSERT_EQ(db.exec("INSERT INTO kv VALUES ('real', 3.5), ('blob', x'00ff'), "
                          "('wide', 5000000000)"),
                  0)
            << db.error();
    }
    ExeResult r = runBrimmora({"--store", store.string(), "--dump-store"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(nlohmann::json::parse(r.output),
              nlohmann::json::parse(R"({"Scores":"12","real":{"skipped":"real","value":"3.5"},
                  "blob":{"skipped":"blob","value":"00ff"},
                  "wide":{"skipped":"integer","value":"5000000000"}})"));
}

}  // namespace

#endif
