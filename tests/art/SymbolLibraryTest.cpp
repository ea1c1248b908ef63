/*
 * Checks that symbols registered by name with a factory can be built, searched for children and
 * moved between labelled frames, and that failures name what was wrong. Two small symbols
 * registered here serve the first two tests, while the last uses the shared samples. Each test
 * registers what it needs before creating anything, so it can run alone. In one process the same
 * names are therefore registered more than once.
 */
#include <gtest/gtest.h>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"
#include "support/SampleSymbols.hpp"

namespace {
// Only Error is caught, so another exception type escapes and fails the test. The fallback text
// contains none of the fragments searched for, so a call that doesn't throw fails its check too.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

void registerTestSymbols() {
    SymbolLibrary::registerSymbol("TestPanel", [] {
        auto s = std::make_unique<Sprite>();
        s->graphics().beginFill(0);
        s->graphics().drawRect(0, 0, 10, 10);
        return s;
    });
    SymbolLibrary::registerSymbol("TestLight", [] {
        auto c = SymbolKit::clip("TestLight", 4, {}, {{"off", 1}, {"on", 3}});
        SymbolKit::part(*c, "bulb", std::make_unique<Shape>());
        SymbolKit::instance(*c, "TestPanel", "panel");
        // The bulb's alpha exposes the current frame: frame 1 of 4 gives 0.25 and "on", frame 3,
        // gives 0.75.
        c->setFrameFunction([](MovieClip& m, int frame) { SymbolKit::child(m, "bulb").setAlpha(frame / 4.0); });
        return c;
    });
}

TEST(SymbolLibrary, BuildsAFreshInstanceByClassName) {
    registerTestSymbols();
    auto a = SymbolLibrary::createClip("TestLight");
    auto b = SymbolLibrary::createClip("TestLight");
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->symbolName, "TestLight");
    a->gotoAndStop("on");
    EXPECT_DOUBLE_EQ(SymbolKit::child(*a, "bulb").alpha(), 0.75);
    // The second clip still shows frame 1, so moving the first left it untouched.
    EXPECT_DOUBLE_EQ(SymbolKit::child(*b, "bulb").alpha(), 0.25);
    EXPECT_NE(dynamic_cast<Sprite*>(&SymbolKit::child(*a, "panel")), nullptr);
    EXPECT_NE(SymbolLibrary::createAs<Sprite>("TestPanel"), nullptr);
    EXPECT_TRUE(SymbolLibrary::has("TestPanel"));
}

TEST(SymbolLibrary, MissingArtIsAnErrorNamingWhatIsMissing) {
    registerTestSymbols();
    EXPECT_NE(messageOf([] { SymbolLibrary::create("PauseButtton"); }).find("\"PauseButtton\""), std::string::npos);
    // TestPanel is registered, but its factory builds a plain Sprite, so the failure concerns its
    // type, not its name.
    EXPECT_NE(messageOf([] { SymbolLibrary::createClip("TestPanel"); }).find("not a clip"), std::string::npos);
    auto light = SymbolLibrary::createClip("TestLight");
    std::string m = messageOf([&] { SymbolKit::child(*light, "switch"); });
    EXPECT_NE(m.find("\"switch\""), std::string::npos) << m;
    EXPECT_NE(m.find("TestLight"), std::string::npos) << m;
    // The bulb exists as a Shape, so here the typed lookup is what fails.
    m = messageOf([&] { SymbolKit::child<MovieClip>(*light, "bulb"); });
    EXPECT_NE(m.find("\"bulb\""), std::string::npos) << m;
    m = messageOf([&] { light->gotoAndStop("blink"); });
    EXPECT_NE(m.find("\"blink\""), std::string::npos) << m;
    EXPECT_NE(m.find("TestLight"), std::string::npos) << m;
}

TEST(SymbolLibrary, TheSamplesAreRegisteredAndDrawTheirFrames) {
    registerSampleSymbols();
    for (const char* name : {"SampleButton", "SampleSpinner", "SampleBadge"})
        EXPECT_TRUE(SymbolLibrary::has(name)) << name;
    auto button = SymbolLibrary::createClip("SampleButton");
    EXPECT_FALSE(SymbolKit::child(*button, "highlight").visible());
    button->gotoAndStop("on");
    EXPECT_TRUE(SymbolKit::child(*button, "highlight").visible());
    auto badge = SymbolLibrary::create("SampleBadge");
    EXPECT_EQ(SymbolKit::child<TextField>(*badge->asContainer(), "label").text(), "6");
}
}  // namespace
