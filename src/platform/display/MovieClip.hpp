#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"

struct FrameLabel {
    std::string name;
    int frame;
};

// An editor clip: a timeline of numbered frames, some labelled. Its drawing
// for a frame comes from its frame function, which may also set its named
// children (they persist across frames). A clip never plays by itself: it
// stands on the frame it was sent to.
class MovieClip : public Sprite {
public:
    using FrameFunction = std::function<void(MovieClip& clip, int frame)>;

    explicit MovieClip(int totalFrames = 1, FrameFunction drawFrame = {}, std::vector<FrameLabel> labels = {});

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    // The label of the current frame or of the nearest labelled frame before
    // it; empty when there is none.
    std::string currentLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    bool hasLabel(const std::string& label) const;
    // Throws an Error naming the label and the clip when there is no such label.
    int frameOfLabel(const std::string& label) const;

    // Moves to the frame (clamped to 1..totalFrames) and stays there.
    void gotoAndStop(int frame);
    // Throws an Error naming the missing label.
    void gotoAndStop(const std::string& label);

    void setFrameFunction(FrameFunction drawFrame);
    void addFrameLabel(const std::string& name, int frame);
    void setTotalFrames(int n);

    // A short description for error messages: the clip's name or symbol.
    std::string symbolName;

private:
    void showFrame(int frame);

    int totalFrames_;
    int currentFrame_ = 1;
    FrameFunction drawFrame_;
    std::vector<FrameLabel> labels_;
};
