/*
 * Runs the desktop analytics logger on real files and reads back what it wrote. The tests call the
 * logger, split the log into lines, check and strip the time at the front of a line, and compare
 * the rest as exact JSON text. Further tests cover the escaping of text, the size limit that moves
 * the log aside into one older file, and places where writing is impossible or not allowed. In
 * those last cases the logger has to return quietly and leave what it found untouched.
 */
#include "platform/analytics/DesktopAnalyticsLogger.hpp"

#include "config/AppConfig.hpp"

#include "support/TestDirectory.hpp"
#include "support/WaitUntil.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A missing file gives an empty list, so a log that was never written shows up as a wrong line
// count.
std::vector<std::string> readLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line without its time, which is checked for its form and dropped.
std::string withoutTime(const std::string& line) {
    static const std::regex time(R"(^\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z",)");
    std::smatch m;
    // The returned text cannot equal an expected body, so the failed comparison prints the
    // offending line.
    if (!std::regex_search(line, m, time)) return "no time: " + line;
    // The match took the opening brace along with the time, so it is put back to leave a complete
    // object.
    return "{" + m.suffix().str();
}

// The line counts in these tests hold only if no analytics.log is present in this directory when a
// test starts.
class DesktopAnalyticsLoggerTest : public ::testing::Test {
protected:
    fs::path directory = AppConfig::storageDirectory();
};
}  // namespace

TEST_F(DesktopAnalyticsLoggerTest, EachCallIsOneJsonLineAndTheKeyIsNeverWritten) {
    DesktopAnalyticsLogger logger(directory);
    EXPECT_EQ(logger.path(), directory / "analytics.log");
    {
        // Through the interface, as the game calls it.
        AnalyticsLogger& analytics = logger;
        analytics.startSession("SECRETKEY1234567890A");
        // The parameters go in as size, dpi and are expected back as dpi, size: they are written
        // sorted by name, not in the order given.
        analytics.logEvent("Screen resolution", {{"size", "1280 x 720"}, {"dpi", "96"}});
        analytics.logEvent("Main - Play");
        // The real newline and tab must come out as \n and \t, or this one call would take up two
        // lines of the log.
        analytics.logError("1", "Error: boom\n\tat Game.init()");
        analytics.endSession();
    }

    std::vector<std::string> lines = readLines(logger.path());
    ASSERT_EQ(lines.size(), 5u);
    std::vector<std::string> bodies;
    for (auto& line : lines) bodies.push_back(withoutTime(line));
    // The error line uses the delimiter x because its text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string early.
    EXPECT_EQ(bodies, (std::vector<std::string>{
                          R"({"type":"sessionStart"})",
                          R"({"type":"event","name":"Screen resolution","parameters":{"dpi":"96","size":"1280 x 720"}})",
                          R"({"type":"event","name":"Main - Play","parameters":{}})",
                          R"x({"type":"error","id":"1","message":"Error: boom\n\tat Game.init()"})x",
                          R"({"type":"sessionEnd"})",
                      }));
    // Searches the full lines, time included, and only for the start of the key, so a shortened
    // key would be caught as well.
    for (auto& line : lines) EXPECT_EQ(line.find("SECRETKEY"), std::string::npos);
}

TEST(DesktopAnalyticsLoggerQuoteTest, EscapesWhatJsonNeedsAndReplacesBrokenUtf8) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    for (const Case& c : std::vector<Case>{
             {"", R"("")"},
             {"plain text", R"("plain text")"},
             {"say \"six\"", R"("say \"six\"")"},
             {"C:\\path", R"("C:\\path")"},
             {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
             {std::string("nul\0and\x1f", 8), R"("nul\u0000and\u001f")"},
             {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x8f", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x8f\""},
             {"bad\xff", R"("bad\ufffd")"},
             {"cut \xe2\x82", R"("cut \ufffd\ufffd")"},
             {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
             {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
             {"\x7f", "\"\x7f\""},
         }) {
        EXPECT_EQ(DesktopAnalyticsLogger::quote(c.text), c.quoted) << c.quoted;
    }
}

TEST_F(DesktopAnalyticsLoggerTest, ParameterNamesAndValuesAreEscapedToo) {
    DesktopAnalyticsLogger logger(directory);
    logger.logEvent("odd \"name\"", {{"k\"ey", "line\nbreak"}});
    std::vector<std::string> lines = readLines(logger.path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(withoutTime(lines[0]),
              R"({"type":"event","name":"odd \"name\"","parameters":{"k\"ey":"line\nbreak"}})");
}

TEST_F(DesktopAnalyticsLoggerTest, TheLogRotatesIntoOneOldFileAndNoLineIsSplit) {
    const std::uintmax_t limit = 400;
    DesktopAnalyticsLogger logger(directory, limit);
    const int count = 40;
    // A line with a two-digit n takes 90 bytes with its newline, so four fit into 400 and a fifth
    // would not. Two files can thus hold at most eight of the 40 events.
    for (int i = 0; i < count; ++i) logger.logEvent("event", {{"n", std::to_string(i)}});

    ASSERT_TRUE(fs::exists(logger.previousPath()));
    EXPECT_FALSE(fs::exists(directory / "analytics.log.2"));
    EXPECT_LE(fs::file_size(logger.path()), limit);
    EXPECT_LE(fs::file_size(logger.previousPath()), limit);

    // The two files hold the newest events, in order, each line whole.
    std::vector<std::string> lines = readLines(logger.previousPath());
    for (auto& line : readLines(logger.path())) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The survivors must be the last ones without a gap: with eight lines left, first is 32 and
    // line k has to carry n = 32 + k, ending at 39.
    const int first = count - static_cast<int>(lines.size());
    EXPECT_GT(first, 0);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(withoutTime(lines[k]), R"({"type":"event","name":"event","parameters":{"n":")" +
                                             std::to_string(first + static_cast<int>(k)) + R"("}})");
    }
}

TEST_F(DesktopAnalyticsLoggerTest, ALineLongerThanTheLimitIsStillWritten) {
    DesktopAnalyticsLogger logger(directory, 64);
    // Both lines are over 64 bytes, as the time and field names alone nearly fill that. The first
    // goes into the empty log regardless of the limit, and the second moves it to the previous
    // file.
    logger.logError("0", std::string(200, 'x'));
    logger.logError("0", "short");
    EXPECT_EQ(readLines(logger.path()).size(), 1u);
    EXPECT_EQ(readLines(logger.previousPath()).size(), 1u);
}

TEST_F(DesktopAnalyticsLoggerTest, AFailureToWriteIsSilent) {
    // A file where the directory should be: nothing can be written under it.
    fs::path blocked = directory / "blocked";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the logger meets it.
    std::ofstream(blocked) << "not a directory";
    DesktopAnalyticsLogger logger(blocked);
    EXPECT_NO_THROW({
        logger.startSession("KEY");
        logger.logEvent("event", {{"a", "b"}});
        logger.logError("1", "message");
        logger.endSession();
    });
    EXPECT_FALSE(fs::exists(logger.path()));
}

// A pipe in the log's place would hold the writer until something reads it:
// the game would never get past its first line. The logger leaves it alone.
TEST_F(DesktopAnalyticsLoggerTest, APipeInTheLogsPlaceNeitherBlocksNorIsWritten) {
    DesktopAnalyticsLogger logger(directory);
    ASSERT_EQ(mkfifo(logger.path().c_str(), 0600), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        logger.startSession("KEY");
        logger.logEvent("event");
        done = true;
    });
    // Taken before the pipe is opened for reading, because that opening would itself release a
    // blocked writer and hide the failure.
    const bool returned = waitUntil([&] { return done.load(); }, std::chrono::seconds(5));
    // Lets a writer that did block go, so the test ends either way.
    int reader = open(logger.path().c_str(), O_RDONLY | O_NONBLOCK);
    if (!returned) {
        char buffer[256];
        // Keeps emptying the pipe for about a second, so a writer held up by a full pipe can
        // finish too.
        for (int i = 0; i < 100 && !done; ++i) {
            while (read(reader, buffer, sizeof buffer) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The join comes before the reader is closed, since writing to a pipe without a reader raises
    // SIGPIPE. It is also needed because destroying a joinable thread ends the program.
    writer.join();
    if (reader >= 0) close(reader);
    EXPECT_TRUE(returned) << "the logger waited on the pipe";
    EXPECT_TRUE(fs::is_fifo(logger.path()));
    EXPECT_FALSE(fs::exists(logger.previousPath()));
}

// Only a regular file is written: a link in the log's place is not followed
// (it could lead to a pipe, a device or another program's file), nor is a
// folder of that name touched.
TEST_F(DesktopAnalyticsLoggerTest, OnlyARegularFileIsWritten) {
    DesktopAnalyticsLogger logger(directory);
    const fs::path elsewhere = directory / "elsewhere.txt";
    writeBytes(elsewhere, "keep\n");
    fs::create_symlink(elsewhere, logger.path());
    logger.logEvent("event");
    EXPECT_EQ(fileBytes(elsewhere), "keep\n");
    // Removes the link itself and not the file it points to.
    fs::remove(logger.path());
    fs::create_directory(logger.path());
    logger.logEvent("event");
    EXPECT_TRUE(fs::is_empty(logger.path()));
    fs::remove(logger.path());
    // With the place free again the same logger writes normally. The single line below shows that
    // the two events refused earlier were dropped, not saved up.
    logger.logEvent("event");
    EXPECT_EQ(readLines(logger.path()).size(), 1u);
}
