#include "platform/analytics/Analytics.hpp"

namespace {
class NullLogger : public AnalyticsLogger {
public:
    void startSession(const std::string&) override {}
    void endSession() override {}
    void logEvent(const std::string&, const Parameters&) override {}
    void logError(const std::string&, const std::string&) override {}
};

NullLogger g_nullLogger;
AnalyticsLogger* g_logger = nullptr;
}  // namespace

AnalyticsLogger& Analytics::logger() { return g_logger ? *g_logger : g_nullLogger; }

void Analytics::install(AnalyticsLogger* logger) { g_logger = logger; }

bool Analytics::installed() { return g_logger != nullptr; }

Analytics::Guard::Guard(AnalyticsLogger& logger) : previous_(g_logger) { g_logger = &logger; }

Analytics::Guard::~Guard() { g_logger = previous_; }
