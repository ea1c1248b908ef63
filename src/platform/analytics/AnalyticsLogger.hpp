#pragma once

#include <map>
#include <string>

// The analytics service. Usage events carry a small map of parameters;
// errors carry a numeric id (as text) and a message.
class AnalyticsLogger {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsLogger() = default;
    virtual void startSession(const std::string& applicationKey) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void logError(const std::string& id, const std::string& message) = 0;
};

// The one logger of the application, reached from anywhere as the native
// service is. Nothing is logged until one is installed.
class Analytics {
public:
    static AnalyticsLogger& logger();
    // Installs a logger (not owned); nullptr goes back to logging nothing.
    static void install(AnalyticsLogger* logger);

    static void startSession(const std::string& key) { logger().startSession(key); }
    static void endSession() { logger().endSession(); }
    static void logEvent(const std::string& name, const AnalyticsLogger::Parameters& p = {}) {
        logger().logEvent(name, p);
    }
    static void logError(const std::string& id, const std::string& message) {
        logger().logError(id, message);
    }
};
