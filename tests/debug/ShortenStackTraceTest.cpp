#include "debug/shortenStackTrace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Case {
    std::string trace;
    std::string expected;
};
}  // namespace

TEST(ShortenStackTraceTest, KeepsOnlyLinesNamingASourceLocation) {
    const std::vector<Case> cases = {
        // nothing names a source location: unchanged
        {"Error: boom\n    at something\n    at other()", "Error: boom\n    at something\n    at other()"},
        {"", ""},
        {"\n\n", "\n\n"},
        // two locations run together with no separator
        {"Error #1009: null\n\tat Game/init()[/src/Game.as:45]\n\tat Main()\n\tat Stage.cpp:7",
         "\tat Game/init()[/src/Game.as:45]\tat Stage.cpp:7"},
        // a carriage return stays part of its line
        {"Error\r\nat Foo.cpp:12\r\nat bar\r\n", "at Foo.cpp:12\r"},
        // the last line counts, with no line feed after it
        {"Error\nat StoreBase.cpp:103", "at StoreBase.cpp:103"},
        // a colon and digits without a file name are no location
        {"at 12:30\nat time:5\nat .cpp:3", "at 12:30\nat time:5\nat .cpp:3"},
        // a file name followed by a colon but no line number is none either
        {"in Game.cpp: failed\nin Game.cpp:9 ok", "in Game.cpp:9 ok"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortenStackTrace(c.trace), c.expected) << c.trace;
}
