/*
 * Writes each analytics call as one JSON object on its own line, moving the file aside when it
 * would outgrow rotateAt_. The public methods build the fields, passing caller text through quote,
 * and append adds the time and braces and does the file work. The file is opened and closed for
 * each line, so no descriptor is held between calls, and a failed write is not reported to the
 * caller.
 */
#include "platform/analytics/DesktopAnalyticsLogger.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Length of the well-formed UTF-8 sequence at s[i], or 0 if there is none.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    // Past the end this reads 0, which no continuation range accepts, so a sequence cut off by the
    // end of the text is rejected.
    auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    const unsigned b0 = byte(i);
    if (b0 < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms.
    if (in(b0, 0xC2, 0xDF)) return in(byte(i + 1), 0x80, 0xBF) ? 2 : 0;
    unsigned lo = 0x80, hi = 0xBF;
    std::size_t n = 0;
    if (in(b0, 0xE0, 0xEF)) {
        n = 3;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (in(b0, 0xF0, 0xF4)) {
        n = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Only the second byte has narrowed bounds: E2 82 AC gives 3, but E0 82 AC gives 0 because 82
    // is below A0.
    if (!in(byte(i + 1), lo, hi)) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if (!in(byte(i + k), 0x80, 0xBF)) return 0;
    }
    return n;
}

std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return text;
}
}  // namespace

DesktopAnalyticsLogger::DesktopAnalyticsLogger(const std::filesystem::path& directory, std::uintmax_t rotateAt)
    : path_(directory / FILE_NAME), rotateAt_(rotateAt) {}

std::filesystem::path DesktopAnalyticsLogger::previousPath() const {
    // += extends the file name itself, where / would name something beneath it.
    std::filesystem::path previous = path_;
    previous += ".1";
    return previous;
}

std::string DesktopAnalyticsLogger::quote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t n = utf8Length(text, i);
        if (n == 0) {
            // Replaces one byte and steps over just that one, so reading picks up again at the
            // next valid sequence.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text, i, n);
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\b') {
            out += "\\b";
        } else if (c == '\f') {
            out += "\\f";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
        i += n;
    }
    out += '"';
    return out;
}

void DesktopAnalyticsLogger::startSession(const std::string&) {
    // The key is a build secret: only the fact of the session is kept.
    append(R"("type":"sessionStart")");
}

void DesktopAnalyticsLogger::endSession() { append(R"("type":"sessionEnd")"); }

void DesktopAnalyticsLogger::logEvent(const std::string& name, const Parameters& parameters) {
    // Building the text may fail to allocate; the event is then dropped and the caller carries on.
    try {
        std::string fields = R"("type":"event","name":)" + quote(name) + R"(,"parameters":{)";
        bool first = true;
        for (auto& [key, value] : parameters) {
            if (!first) fields += ',';
            first = false;
            fields += quote(key) + ':' + quote(value);
        }
        fields += '}';
        append(fields);
    } catch (...) {
    }
}

void DesktopAnalyticsLogger::logError(const std::string& id, const std::string& message) {
    try {
        append(R"("type":"error","id":)" + quote(id) + R"(,"message":)" + quote(message));
    } catch (...) {
    }
}

// Expects finished JSON members without the outer braces; caller text must already be quoted,
// since a raw newline would split the record.
void DesktopAnalyticsLogger::append(const std::string& fields) noexcept {
    try {
        const std::string line = "{\"time\":\"" + timestamp() + "\"," + fields + "}\n";
        // Only a regular file is written (or made): opening a pipe or a device
        // in its place could wait for ever, or do something else entirely.
        struct stat info {};
        // lstat does not follow links, so a symbolic link counts as not regular and nothing is
        // written.
        if (lstat(path_.c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode)) return;
            // With a limit of 1000, 950 bytes plus a 60-byte line rotates, while 940 plus 60 does
            // not. An empty file is never rotated, so a line longer than the limit still gets
            // written.
            if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) + line.size() > rotateAt_) {
                // Replaces any earlier previous file. On failure the error stays in ec and the
                // line goes onto the current file.
                std::error_code ec;
                std::filesystem::rename(path_, previousPath(), ec);
            }
        }
        // Never waits, even if a pipe was put there after the look above.
        const int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return;
        // Checks the descriptor itself, as the path may have come to name something else since
        // lstat.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            std::size_t done = 0;
            // write may take only part of the line, so each round resumes at done; an interrupted
            // call is tried again.
            while (done < line.size()) {
                const ssize_t n = write(fd, line.data() + done, line.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        }
        close(fd);
    } catch (...) {
    }
}
