#pragma once

#include <string>
#include <vector>

#include "services/ShotControl.hpp"

// A shot control without buttons: it counts holds as the real ones do, and a
// test presses it with `press`.
class RecordingShotControl : public ShotControl {
public:
    Signal<int>& playShot() override { return playShot_; }
    bool running() const override { return running_; }

    void start() override {
        calls.push_back("start");
        if (++runCount == 1) running_ = true;
    }
    void stop() override {
        calls.push_back("stop");
        if (--runCount == 0) running_ = false;
    }
    void initialise() override {
        calls.push_back("initialise");
        runCount = 0;
        onScreen = true;
    }
    void cleanUp() override {
        calls.push_back("cleanUp");
        running_ = false;
        runCount = 0;
        onScreen = false;
    }
    void showPlayText() override {
        calls.push_back("showPlayText");
        playText = true;
    }
    void hidePlayText() override {
        calls.push_back("hidePlayText");
        playText = false;
    }

    double sideReach() const override { return reach; }

    // A press of a side: heard only while live, as with the real controls.
    void press(int side) {
        if (running_) playShot_.dispatch(side);
    }

    int runCount = 0;
    double reach = 0;
    bool onScreen = false;
    bool playText = false;
    std::vector<std::string> calls;

private:
    Signal<int> playShot_;
    bool running_ = false;
};
