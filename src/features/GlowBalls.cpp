/*
 * Pairs the glow ball flag in the game state with a blacked-out stadium and its TV image; remove
 * clears the flag and brings the spotlights back.
 */
#include "features/GlowBalls.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "model/GameState.hpp"

GlowBalls::GlowBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager)
    : gameState_(gameState), display_(display), soundManager_(soundManager) {}

void GlowBalls::applyInstant() {
    gameState_.glowBall = true;
    display_.alterStadiumStateInstant(Constant::STADIUM_BLACKOUT);
    display_.showTvImage(Constant::TV_GLOWBALL);
}

void GlowBalls::apply() {
    // The flag is set here as well because this path does not run applyInstant: it asks for the
    // ordinary stadium change, not the instant one.
    gameState_.glowBall = true;
    display_.alterStadiumState(Constant::STADIUM_BLACKOUT);
    display_.showTvImage(Constant::TV_GLOWBALL);
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void GlowBalls::applyExtra() { applyInstant(); }

void GlowBalls::remove() {
    gameState_.glowBall = false;
    display_.alterStadiumState(Constant::STADIUM_SPOTLIGHTS);
    display_.showTvDedivivize();
}
