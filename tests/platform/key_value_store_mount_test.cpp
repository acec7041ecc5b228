// The store on a small disk and on a read-only mount: a tmpfs in a private mount namespace
// (support/private_mount.h; skipped where none can be made).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "support/private_mount.h"
#include "support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using brimmora::testing::inPrivateTmpfs;

class KeyValueStoreMountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = testing_support::makeTempFolder("brimmora-kvs-mount-" + name);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void inTmpfs(const std::string& options, const std::function<int()>& body) {
        inPrivateTmpfs(dir_, options, body);
    }

    fs::path dir_;
};

// Fills the disk with a file until it refuses more.
void fillDisk(const fs::path& filler) {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
}

TEST_F(KeyValueStoreMountTest, SmallDiskKeepsSavingWhileThereIsRoom) {
    inTmpfs("size=1m", [&] {
        const fs::path file = dir_ / "store.sqlite";
        {
            LogCapture log;
            auto store = KeyValueStore::open(file);
            if (store->access() != KeyValueStore::Access::Saving) return 1;
            // A log that is never folded back outgrows a megabyte after a few hundred writes.
            for (int coins = 1; coins <= 3000; ++coins) {
                store->setString("Scores", std::to_string(coins));
                store->setString("ItemLock_" + std::to_string(coins % 24),
                                 coins % 2 ? "True" : "False");
            }
            if (store->unsaved() || !store->takeNotice().empty() || !log.lines.empty()) return 2;

            // A full disk: a change too big for what is left fails, once for the player.
            fillDisk(dir_ / "filler");
            store->setString("big", std::string(300 * 1024, 'b'));
            for (int coins = 3001; coins <= 3050; ++coins)
                store->setString("Scores", std::to_string(coins));
            if (!store->unsaved()) return 3;
            if (store->takeNotice() != "Progress cannot be saved" || !store->takeNotice().empty())
                return 4;
            if (log.lines.size() != 1) return 5;

            // Room again: the next change takes every waiting one along.
            fs::remove(dir_ / "filler");
            store->setString("Scores", "3051");
            if (store->unsaved()) return 6;
        }
        auto store = KeyValueStore::open(file);
        if (store->getString("Scores") != "3051") return 7;
        if (store->getString("ItemLock_0") != "False") return 8;
        if (store->getString("big").size() != 300 * 1024) return 9;
        return 0;
    });
}

TEST_F(KeyValueStoreMountTest, ReadOnlyMountPlaysFromItsValues) {
    inTmpfs("size=4m", [&] {
        const fs::path file = dir_ / "store.sqlite";
        {
            auto store = KeyValueStore::open(file);
            store->setString("Scores", "40");
        }
        // A game killed after its last write leaves that write in the log beside the file.
        pid_t writer = ::fork();
        if (writer == 0) {
            auto store = KeyValueStore::open(file);
            store->setString("Scores", "42");
            ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(writer, &status, 0);
        if (!WIFSIGNALED(status)) return 1;
        if (!brimmora::testing::remountReadOnly(dir_)) return 2;

        LogCapture log;
        auto store = KeyValueStore::open(file);
        if (store->access() != KeyValueStore::Access::ReadOnly) return 3;
        if (store->getString("Scores") != "42") return 4;
        if (!log.contains(LogLevel::Warning, "cannot be written")) return 5;
        if (store->takeNotice() != "Progress will not be saved: the save file is read-only" ||
            !store->takeNotice().empty())
            return 6;
        store->setString("Scores", "45");  // Played on in memory.
        if (store->getString("Scores") != "45" || store->diskWrites() != 0) return 7;
        return 0;
    });
}

}  // namespace
}  // namespace engine
