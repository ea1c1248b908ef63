/*
 * Checks opening links and asking about URL schemes, both on the real desktop object and on a
 * recorder that notes requests in order.
 */
#include "platform/links/Links.hpp"

#include "support/RecordingLinks.hpp"

#include <gtest/gtest.h>

TEST(LinksTest, RecordedLinksAreNotOpenedAndKeepTheirOrder) {
    RecordingLinks recorder;
    // Calls go through the base type, as program code would make them, so the recorder has to
    // override them.
    Links& links = recorder;
    links.open("https://example.com/support");
    links.open("loftwhack://again");
    EXPECT_EQ(recorder.opened, (std::vector<std::string>{"https://example.com/support", "loftwhack://again"}));
}

TEST(LinksTest, TheSystemRefusesAnEmptyLink) {
    Links links;
    ::testing::internal::CaptureStderr();
    // Nothing is thrown; the refusal shows as a message on stderr.
    links.open("");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no link"), std::string::npos);
}

TEST(LinksTest, NoUrlSchemeIsKnownOnTheDesktop) {
    Links links;
    for (const char* scheme : {"fb://", "twitter://", "https://", ""}) {
        EXPECT_FALSE(links.canOpenScheme(scheme)) << scheme;
    }
}

TEST(LinksTest, ARecorderAnswersTheSchemeQueryFromWhatItIsTold) {
    RecordingLinks recorder;
    Links& links = recorder;
    recorder.openable.insert("fb://page/1");
    EXPECT_TRUE(links.canOpenScheme("fb://page/1"));
    EXPECT_FALSE(links.canOpenScheme("twitter://user?screen_name=x"));
    // The question answered with false is recorded too.
    EXPECT_EQ(recorder.asked, (std::vector<std::string>{"fb://page/1", "twitter://user?screen_name=x"}));
}
