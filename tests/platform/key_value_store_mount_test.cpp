// The store on a small disk and on a read-only mount: a tmpfs in a private mount namespace, made
// in a child process (as root, or as a user where user namespaces are allowed). Where no
// namespace can be made the tests are skipped with the reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/sqlite_db.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr int kNoNamespace = 77;

bool writeText(const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Enters a private mount namespace (a user namespace first when not root) and mounts a tmpfs
// of `options` at `dir`; errno tells why not.
bool mountPrivateTmpfs(const fs::path& dir, const std::string& options) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

class KeyValueStoreMountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::temp_directory_path() /
               ("brimmora-kvs-mount-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs `body` in a child on a fresh tmpfs at dir_; the child's exit code is the number of the
    // failed check (0: all passed). Skips the test when no mount namespace can be made.
    void inTmpfs(const std::string& options, const std::function<int()>& body) {
        int pipeFd[2];
        ASSERT_EQ(::pipe(pipeFd), 0);
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(pipeFd[0]);
            if (!mountPrivateTmpfs(dir_, options)) {
                std::string why = std::strerror(errno);
                (void)!::write(pipeFd[1], why.data(), why.size());
                ::_exit(kNoNamespace);
            }
            int failed = 99;
            try {
                failed = body();
            } catch (...) {
            }
            ::_exit(failed);
        }
        ::close(pipeFd[1]);
        char why[256] = {};
        (void)!::read(pipeFd[0], why, sizeof why - 1);
        ::close(pipeFd[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
        if (WEXITSTATUS(status) == kNoNamespace)
            GTEST_SKIP() << "no private mount namespace with a tmpfs can be made here: " << why;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check in the child";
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
        if (::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 2;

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
