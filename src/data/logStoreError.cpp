#include "data/logStoreError.hpp"

#include "debug/shortenStackTrace.hpp"
#include "platform/analytics/Analytics.hpp"

#include <string>

void logStoreError(const Error& error) {
    Analytics::logError(std::to_string(error.errorID),
                        error.stackTrace.empty() ? error.message() : shortenStackTrace(error.stackTrace));
}
