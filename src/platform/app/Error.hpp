#pragma once

#include <stdexcept>
#include <string>

// An error with a numeric id, as the runtime's errors have (database errors
// carry the database engine's result code). `stackTrace` is empty when none
// was captured; reports then use the message.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0, std::string stackTrace = {})
        : std::runtime_error(message), errorID(errorID), stackTrace(std::move(stackTrace)) {}

    std::string message() const { return what(); }

    int errorID;
    std::string stackTrace;
};
