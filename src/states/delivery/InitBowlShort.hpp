#pragma once

#include "states/delivery/InitBowl.hpp"

// The short bowling sequence of the bonus's later balls: the Dedivivize is
// already primed and the batsman is left as the previous ball left him; he
// gets up after a while, unless a head blow has just put him down again.
class InitBowlShort : public InitBowl {
public:
    static constexpr double STANCE_WAIT = 1.2;

    using InitBowl::InitBowl;

    void update(double seconds) override;

    // The stance step of the short sequence.
    void showStance();

protected:
    void prepareBowlAnimations() override;
};
