#pragma once

#include "platform/app/Error.hpp"

// Reports a caught database error to the analytics logger: its numeric id in
// decimal, and its shortened stack trace, or its message when it has none.
void logStoreError(const Error& error);
