#pragma once
// A tmpfs of its own for a test: a child process enters a private mount namespace (a user
// namespace first when not root), mounts a tmpfs at a folder and runs the test's body there. Where
// no such namespace can be made (a container without the right, a kernel without user
// namespaces) the test is skipped with the reason.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace brimmora::testing {

namespace detail {

inline bool writeProcFile(const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Enters a private mount namespace and mounts a tmpfs of `options` at `dir`; errno tells why not.
inline bool mountPrivateTmpfs(const std::filesystem::path& dir, const std::string& options) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace detail

// Makes the tmpfs mounted at `dir` (which must exist) read-only; false when it cannot.
inline bool remountReadOnly(const std::filesystem::path& dir) {
    return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Runs `body` in a child process on a fresh tmpfs of `options` ("size=1m") at `dir`. The body
// returns the number of its failed check, 0 when all passed; that is checked here. Skips the
// calling test when no mount namespace can be made: call it as the test's last statement.
inline void inPrivateTmpfs(const std::filesystem::path& dir, const std::string& options,
                           const std::function<int()>& body) {
    constexpr int kNoNamespace = 77;
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(pipeFd[0]);
        if (!detail::mountPrivateTmpfs(dir, options)) {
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
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status) << " in the child";
}

}  // namespace brimmora::testing
