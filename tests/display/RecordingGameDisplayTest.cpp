#include <gtest/gtest.h>

#include "support/RecordingGameDisplay.hpp"

// The recorder stands in for the stadium in tests of the game's states: it
// must keep the defaults of the facade when called through it.
TEST(RecordingGameDisplay, RecordsCallsWithTheFacadeDefaults) {
    const ScreenSize screen;
    RecordingGameDisplay recorder(screen);
    GameDisplay& display = recorder;
    display.showTiersText("OUT!", 0xFFFFFF, 0x00CC00);
    display.dedivivizeBowl();
    display.displayShotResult(6);
    display.showScore(1500, 12, 3);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"showTiersText(OUT!,0xFFFFFF,0x00CC00,NaN)",
                                                        "dedivivizeBowl(true)", "displayShotResult(6,false)",
                                                        "showScore(1500,12,3)"}));
    EXPECT_EQ(recorder.count("show"), 2);
}
