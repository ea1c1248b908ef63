#include "data/logStoreError.hpp"

#include "platform/analytics/AnalyticsLogger.hpp"

#include <string>

void logStoreError(const Error& error) {
    // No stack traces are captured in this build, so the message is the text.
    Analytics::logError(std::to_string(error.errorID), error.stackTrace.empty() ? error.message() : error.stackTrace);
}
