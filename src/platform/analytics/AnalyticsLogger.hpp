#pragma once

#include <map>
#include <string>

// The analytics service. Usage events carry a small map of parameters;
// errors carry a numeric id (as text) and a message. The application makes
// one logger and hands it to whatever logs.
class AnalyticsLogger {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsLogger() = default;
    virtual void startSession(const std::string& applicationKey) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void logError(const std::string& id, const std::string& message) = 0;
};

// Keeps nothing: for what builds the game's screens without playing them.
class NullAnalyticsLogger : public AnalyticsLogger {
public:
    void startSession(const std::string&) override {}
    void endSession() override {}
    void logEvent(const std::string&, const Parameters&) override {}
    void logError(const std::string&, const std::string&) override {}
};
