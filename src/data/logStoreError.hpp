#pragma once

#include "platform/app/Error.hpp"

class AnalyticsLogger;

// Reports a caught database error to `analytics`: its numeric id in
// decimal, and its shortened stack trace, or its message when it has none.
void logStoreError(AnalyticsLogger& analytics, const Error& error);
