/*
 * Supplies the compiled-in settings: three strings come from macros that the build must define,
 * the rest are literals. These are namespace-scope strings built at start-up, so another file's
 * static initialiser must not read them or ask for the storage folder, which is derived from two
 * of them.
 */
#include "config/AppConfig.hpp"

#include "platform/app/Runtime.hpp"

#ifndef LOFTWHACK_PLATFORM
#error "LOFTWHACK_PLATFORM must be set by the build"
#endif
#ifndef LOFTWHACK_ANALYTICS_KEY
#error "LOFTWHACK_ANALYTICS_KEY must be set by the build"
#endif
#ifndef LOFTWHACK_VERSION
#error "LOFTWHACK_VERSION must be set by the build"
#endif

// The project's version, as the build writes it.
const std::string AppConfig::version = LOFTWHACK_VERSION;
const std::string AppConfig::platform = LOFTWHACK_PLATFORM;
const std::string AppConfig::organisation = "Tarnwick";
const std::string AppConfig::application = "Loftwhack";

const std::string AppConfig::rateUrl =
    "https://play.google.com/store/apps/details?id=air.com.tarnwick.loftwhack";
const std::string AppConfig::mardleBatUrl =
    "https://play.google.com/store/apps/details?id=air.com.tarnwick.mardlebat";
const std::string AppConfig::mardleServeUrl =
    "https://play.google.com/store/apps/details?id=air.com.tarnwick.mardleserve";
const std::string AppConfig::tarnwickUrl = "https://www.tarnwick.com/support/loftwhack-desktop";

const std::string AppConfig::gkScore = "";
const std::string AppConfig::gkLevel = "";
const std::string AppConfig::gkSixtySecs = "";

const std::string AppConfig::analyticsId = LOFTWHACK_ANALYTICS_KEY;

// The first call does the work and later ones get a copy of its answer. If that first call throws,
// the static stays unset and the next call tries again.
std::filesystem::path AppConfig::storageDirectory() {
    // Asked for once: the folder does not move while the application runs.
    static const std::filesystem::path folder = Runtime::storageDirectoryFor(organisation, application);
    return folder;
}
