/*
 * Pins the application's settings as a desktop build has them: platform, version, analytics key,
 * store links and storage folder. Some values are compared with the macros the build passes in,
 * others with literals, so a change to either side shows up here.
 */
#include "config/AppConfig.hpp"
#include "config/Platform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(AppConfigTest, PlatformIsTheBuildSetting) {
    // Together with the three checks below, this passes only in a build whose platform setting is
    // none of the named ones.
    EXPECT_EQ(AppConfig::platform, LOFTWHACK_PLATFORM);
    // Every platform but the three named ones runs as the desktop build.
    EXPECT_NE(AppConfig::platform, Platform::android);
    EXPECT_NE(AppConfig::platform, Platform::ios);
    EXPECT_NE(AppConfig::platform, Platform::playbook);
}

TEST(AppConfigTest, PlatformNames) {
    EXPECT_EQ(Platform::android, "android");
    EXPECT_EQ(Platform::ios, "iOS");
    EXPECT_EQ(Platform::playbook, "playbook");
    EXPECT_EQ(Platform::desktop, "desktop");
}

TEST(AppConfigTest, VersionAndLeaderboards) {
    EXPECT_EQ(AppConfig::version, LOFTWHACK_VERSION);
    // The line above accepts whatever version the build sets; this one fixes the number, so
    // raising the version means editing this literal too.
    EXPECT_EQ(AppConfig::version, "2.1.4");
    EXPECT_EQ(AppConfig::build, 2);
    EXPECT_FALSE(AppConfig::debug);
    EXPECT_EQ(AppConfig::gkScore, "");
    EXPECT_EQ(AppConfig::gkLevel, "");
    EXPECT_EQ(AppConfig::gkSixtySecs, "");
}

TEST(AppConfigTest, AnalyticsKeyIsTheBuildSetting) {
    EXPECT_EQ(AppConfig::analyticsId, LOFTWHACK_ANALYTICS_KEY);
    EXPECT_FALSE(AppConfig::analyticsId.empty());
}

TEST(AppConfigTest, StoreLinksNameTheGames) {
    EXPECT_NE(AppConfig::rateUrl.find("air.com.tarnwick.loftwhack"), std::string::npos);
    EXPECT_FALSE(AppConfig::mardleBatUrl.empty());
    EXPECT_FALSE(AppConfig::mardleServeUrl.empty());
    EXPECT_FALSE(AppConfig::tarnwickUrl.empty());
}

TEST(AppConfigTest, StorageDirectoryIsAPrivateFolderThatExists) {
    std::filesystem::path folder = AppConfig::storageDirectory();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The test needs XDG_DATA_HOME in its environment. The check is fatal because the null pointer
    // would otherwise be passed on as a string.
    ASSERT_NE(dataHome, nullptr);
    std::string text = folder.string();
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the folder's path starts with the data directory.
    EXPECT_EQ(text.rfind(dataHome, 0), 0u) << text;
    EXPECT_EQ(AppConfig::storageDirectory(), folder);
}
