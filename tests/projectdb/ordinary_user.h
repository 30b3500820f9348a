// The superuser may write any file, so what a test says of files that are not to be written it must see as
// someone else.
#pragma once

#include "tests/support/sandbox.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>

namespace mv::test {

// Runs `steps` here, or, for the superuser, in a child process that has become "nobody" and been given the
// sandbox. Their failures are the test's either way.
inline void AsAnOrdinaryUser(const std::function<void()>& steps)
{
    if (geteuid() != 0)
        return steps();
    const passwd* nobody = getpwnam("nobody");
    const uid_t user = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(InSandbox()))
        ASSERT_EQ(lchown(entry.path().c_str(), user, group), 0) << entry.path();
    ASSERT_EQ(lchown(InSandbox().c_str(), user, group), 0);

    constexpr int kPassed = 0, kFailed = 1, kNoEntry = 2;
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0 || geteuid() == 0 ||
            access(InSandbox().c_str(), R_OK | W_OK | X_OK) != 0)
            _exit(kNoEntry);
        steps();
        std::cout.flush();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? kFailed : kPassed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "The ordinary user's steps ended with status " << status;
    if (WEXITSTATUS(status) == kNoEntry)
        GTEST_SKIP() << "No ordinary user may enter " << InSandbox();
    EXPECT_EQ(WEXITSTATUS(status), kPassed) << "The ordinary user's steps failed; see above.";
}

} // namespace mv::test
