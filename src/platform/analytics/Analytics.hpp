#pragma once

#include "platform/analytics/AnalyticsLogger.hpp"

#include <string>

// The one logger of the application, reached from anywhere as the native
// service is. Nothing is logged until one is installed: the composition root
// installs its logger with a Guard for the application's life, and a test
// installs a recording one the same way.
class Analytics {
public:
    static AnalyticsLogger& logger();
    // Installs a logger (not owned); nullptr goes back to logging nothing.
    static void install(AnalyticsLogger* logger);
    static bool installed();

    // Installs a logger for the guard's life, then puts back the one before.
    class Guard {
    public:
        explicit Guard(AnalyticsLogger& logger);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        AnalyticsLogger* previous_;
    };

    static void startSession(const std::string& key) { logger().startSession(key); }
    static void endSession() { logger().endSession(); }
    static void logEvent(const std::string& name, const AnalyticsLogger::Parameters& p = {}) {
        logger().logEvent(name, p);
    }
    static void logError(const std::string& id, const std::string& message) { logger().logError(id, message); }
};
