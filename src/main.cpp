#include "platform/analytics/DesktopAnalyticsLogger.hpp"
#include "platform/app/Runtime.hpp"

#include <exception>

namespace {
// Keeps the logger installed exactly as long as it lives.
class InstalledAnalytics {
public:
    explicit InstalledAnalytics(AnalyticsLogger& logger) { Analytics::install(&logger); }
    ~InstalledAnalytics() { Analytics::install(nullptr); }
};
}  // namespace

int main() {
    try {
        Runtime runtime;
        DesktopAnalyticsLogger analytics(runtime.storageDirectory());
        InstalledAnalytics installed(analytics);
        runtime.run();
        return 0;
    } catch (const std::exception& e) {
        Runtime::showErrorMessage("Loftwhack", e.what());
        return 1;
    }
}
