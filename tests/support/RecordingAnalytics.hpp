/*
 * Keeps what the logger interface is handed in public lists, one per kind of call, for a test to
 * read directly. Each list is in call order, but nothing ties an event to the session or error
 * logged around it.
 */
#pragma once

#include "platform/analytics/AnalyticsLogger.hpp"

#include <string>
#include <vector>

// Records every analytics call made to it; a test hands it to what it builds.
class RecordingAnalytics : public AnalyticsLogger {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };
    struct Error {
        std::string id;
        std::string message;
    };

    RecordingAnalytics() = default;
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    void startSession(const std::string& key) override { sessions.push_back(key); }
    // Ends carry no data, so a count is enough to tell one end from a repeated one.
    void endSession() override { ++sessionsEnded; }
    void logEvent(const std::string& name, const Parameters& p) override { events.push_back({name, p}); }
    void logError(const std::string& id, const std::string& message) override {
        errors.push_back({id, message});
    }

    // Copies the names in logged order, repeats included, so a test can compare the whole sequence
    // at once.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (auto& e : events) names.push_back(e.name);
        return names;
    }

    std::vector<std::string> sessions;
    int sessionsEnded = 0;
    std::vector<Event> events;
    std::vector<Error> errors;
};
