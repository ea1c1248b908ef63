/*
 * Formats a store's error as one analytics entry; the message stands in only when there is no
 * trace.
 */
#include "data/logStoreError.hpp"

#include "debug/shortenStackTrace.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"

#include <string>

void logStoreError(AnalyticsLogger& analytics, const Error& error) {
    analytics.logError(std::to_string(error.errorID),
                       error.stackTrace.empty() ? error.message() : shortenStackTrace(error.stackTrace));
}
