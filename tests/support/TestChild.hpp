#pragma once

#include <cstdlib>
#include <string>

#include <unistd.h>

// Runs one (disabled) test of this test binary in place of the calling
// process, for tests that kill a game in a child: called right after fork.
// A pass split into shards must not split the child's one test away, so the
// shard settings the parent ran under are not handed on.
[[noreturn]] inline void runTestInThisChild(const std::string& test) {
    for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        unsetenv(shard);
    const std::string filter = "--gtest_filter=" + test;
    execl("/proc/self/exe", "loftwhack_tests", filter.c_str(), "--gtest_also_run_disabled_tests", "--gtest_brief=1",
          static_cast<char*>(nullptr));
    _exit(127);
}
