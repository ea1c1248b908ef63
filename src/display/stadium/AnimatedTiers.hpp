#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ClipMultiAnimation.hpp"
#include "platform/display/TextField.hpp"

// The banner on the crowd tiers: a strip of flat colour with a text on it,
// scrolling along the tiers in a loop or standing still.
class AnimatedTiers : public ClipMultiAnimation {
public:
    explicit AnimatedTiers(Signal<double>& tick);

    // The text and its colour on all six text fields, at once, in any state.
    void setText(const std::string& text, std::uint32_t colour);
    // Paints the strip flat in the colour, keeping its transparency.
    void setBackground(std::uint32_t colour);

    // Scrolls until hidden.
    void playFromStart() override;
    // Scrolls for that many seconds, then hides itself with animationComplete.
    void playForTime(double seconds);
    // The still banner; a scroll in progress stops, with no signal.
    void showStatic();
    // Hides the strip and the clip shown; the text and the clip chosen stay.
    void showNothing() override;

    // The strip, the scrolling clip and the still clip.
    MovieClip* const base;
    MovieClip* const animation;
    MovieClip* const still;
    // Seconds left of the scroll under way; the largest finite value for one without limit.
    double timeRemaining;

protected:
    void update(double seconds) override;

private:
    AnimatedTiers(Signal<double>& tick, std::unique_ptr<MovieClip> base, std::unique_ptr<MovieClip> animation,
                  std::unique_ptr<MovieClip> still);
    void scroll(double seconds);

    std::unique_ptr<MovieClip> animationClip_;
    std::unique_ptr<MovieClip> stillClip_;
    std::array<TextField*, 6> texts_{};
};
