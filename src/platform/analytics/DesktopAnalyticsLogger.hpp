#pragma once

#include "platform/analytics/AnalyticsLogger.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

// The desktop's analytics service: a local log, one JSON object per line, in
// "analytics.log" of the given directory. When the file would grow past
// `rotateAt` bytes it becomes "analytics.log.1" (replacing the one before) and
// a new file starts. The application key is never written. Writing never
// throws and never waits; a line that cannot be written is lost. Only a
// regular file is written: with anything else in its place (a pipe, a
// device, a link) the game runs without its log.
class DesktopAnalyticsLogger : public AnalyticsLogger {
public:
    static constexpr const char* FILE_NAME = "analytics.log";
    static constexpr std::uintmax_t DEFAULT_ROTATE_AT = 256 * 1024;

    explicit DesktopAnalyticsLogger(const std::filesystem::path& directory,
                                    std::uintmax_t rotateAt = DEFAULT_ROTATE_AT);

    void startSession(const std::string& applicationKey) override;
    void endSession() override;
    void logEvent(const std::string& name, const Parameters& parameters = {}) override;
    void logError(const std::string& id, const std::string& message) override;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path previousPath() const;

    // `text` as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
    static std::string quote(const std::string& text);

private:
    void append(const std::string& fields) noexcept;

    std::filesystem::path path_;
    std::uintmax_t rotateAt_;
};
