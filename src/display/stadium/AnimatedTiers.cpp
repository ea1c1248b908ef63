/*
 * Runs a scrolling or still banner from two clips and one coloured strip. Each state is reached by
 * choosing a named clip and showing or hiding the strip with it, while the text is written to both
 * clips at once, so a switch needs no rewriting. The tick drives update, which loops the scroll
 * and counts down its time limit.
 */
#include "display/stadium/AnimatedTiers.hpp"

#include <limits>

#include "art/SymbolKit.hpp"
#include "art/SymbolLibrary.hpp"

namespace {
constexpr double FRAME_RATE = 15;

TextField& fieldIn(MovieClip& clip, int holder) {
    auto& h = SymbolKit::child<DisplayObjectContainer>(clip, "textField" + std::to_string(holder));
    return SymbolKit::child<TextField>(h, "textField");
}
}  // namespace

AnimatedTiers::AnimatedTiers(Signal<double>& tick)
    : AnimatedTiers(tick, SymbolLibrary::createClip("AnimatedTiersBase"),
                    SymbolLibrary::createClip("AnimatedTiersAnimation"), SymbolLibrary::createClip("AnimatedTiersStatic")) {}

// The raw pointers are read before the unique_ptrs are moved. This relies on the public members
// being declared ahead of the owning ones, since members are initialised in declaration order.
AnimatedTiers::AnimatedTiers(Signal<double>& tick, std::unique_ptr<MovieClip> strip, std::unique_ptr<MovieClip> scrolling,
                             std::unique_ptr<MovieClip> standing)
    : ClipMultiAnimation(tick),
      base(addOwnedChild(std::move(strip))),
      animation(scrolling.get()),
      still(standing.get()),
      timeRemaining(std::numeric_limits<double>::max()),
      animationClip_(std::move(scrolling)),
      stillClip_(std::move(standing)) {
    base->setMouseEnabled(false);
    base->setMouseChildren(false);
    for (int i = 0; i < 4; ++i) texts_[std::size_t(i)] = &fieldIn(*animation, i + 1);
    for (int i = 0; i < 2; ++i) texts_[std::size_t(4 + i)] = &fieldIn(*still, i + 1);
    prepareClips({{"animation", animation}, {"still", still}}, FRAME_RATE);
    loop = true;
    showNothing();
}

void AnimatedTiers::setText(const std::string& text, std::uint32_t colour) {
    for (TextField* t : texts_) t->setTextColor(colour);
    for (TextField* t : texts_) t->setText(text);
}

void AnimatedTiers::setBackground(std::uint32_t colour) {
    ColorTransform flat;
    flat.setColor(colour);
    base->setColorTransform(flat);
}

void AnimatedTiers::scroll(double seconds) {
    base->setVisible(true);
    selectAnimation("animation");
    timeRemaining = seconds;
    ClipMultiAnimation::playFromStart();
}

void AnimatedTiers::playFromStart() { scroll(std::numeric_limits<double>::max()); }

void AnimatedTiers::playForTime(double seconds) { scroll(seconds); }

void AnimatedTiers::showStatic() {
    base->setVisible(true);
    selectAnimation("still");
    showFirstFrame();
}

void AnimatedTiers::showNothing() {
    ClipMultiAnimation::showNothing();
    base->setVisible(false);
}

void AnimatedTiers::update(double seconds) {
    if (!playing || !hasFrames()) return;
    animationTime += seconds;
    showFrameAt(animationTime);
    // The scroll loops within the same tick; its time limit runs on regardless.
    if (onLastFrame()) jumpTo(0);
    // With playForTime(2) and steps of 0.5 s, four steps leave exactly 0 and the fifth ends the
    // scroll. Taking a tick from the largest double leaves it unchanged, so an unlimited scroll
    // does not run out.
    timeRemaining -= seconds;
    if (timeRemaining < 0) {
        // Hidden before the signal, so a listener that starts a new scroll does not have it hidden
        // again.
        showNothing();
        animationComplete.dispatch();
    }
}
