#include "platform/links/Links.hpp"

#include "support/RecordingLinks.hpp"

#include <gtest/gtest.h>

TEST(LinksTest, RecordedLinksAreNotOpenedAndKeepTheirOrder) {
    RecordingLinks links;
    Links::open("https://example.com/support");
    Links::open("loftwhack://again");
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://example.com/support", "loftwhack://again"}));
}

TEST(LinksTest, TheSystemOpenerIsBackOnceTheRecorderGoes) {
    { RecordingLinks links; }
    // The system path refuses an empty link, where a recorder would have taken it.
    ::testing::internal::CaptureStderr();
    Links::open("");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no link"), std::string::npos);
}

TEST(LinksTest, NoUrlSchemeIsKnownOnTheDesktop) {
    for (const char* scheme : {"fb://", "twitter://", "https://", ""}) {
        EXPECT_FALSE(Links::canOpenScheme(scheme)) << scheme;
    }
}

TEST(LinksTest, AnInstalledSchemeQueryAnswersUntilItIsRemoved) {
    {
        RecordingLinks links;
        links.openable.insert("fb://page/1");
        EXPECT_TRUE(Links::canOpenScheme("fb://page/1"));
        EXPECT_FALSE(Links::canOpenScheme("twitter://user?screen_name=x"));
        EXPECT_EQ(links.asked, (std::vector<std::string>{"fb://page/1", "twitter://user?screen_name=x"}));
    }
    EXPECT_FALSE(Links::canOpenScheme("fb://page/1"));
}
