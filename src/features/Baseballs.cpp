/*
 * Switches baseballs on by adding their ball type to the game state, showing their TV image and
 * playing a sound asked from the provider; removal takes the type out and changes the TV again.
 * Every way of switching on goes through applyInstant.
 */
#include "features/Baseballs.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "model/BallType.hpp"
#include "model/GameState.hpp"
#include "services/BaseballSoundProvider.hpp"

Baseballs::Baseballs(GameState& gameState, GameDisplay& display, SoundManager& soundManager,
                     BaseballSoundProvider& baseballSoundProvider)
    : gameState_(gameState),
      display_(display),
      soundManager_(soundManager),
      baseballSoundProvider_(baseballSoundProvider) {}

void Baseballs::applyInstant() {
    display_.showTvImage(Constant::TV_BASEBALL);
    gameState_.ballType.add(BallType::BASEBALL);
    soundManager_.playSound(baseballSoundProvider_.getSound());
}

void Baseballs::apply() {
    // The provider's sound is requested in here, so the crowd's gasp comes on top of it.
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void Baseballs::applyExtra() { applyInstant(); }

void Baseballs::remove() {
    display_.showTvDedivivize();
    gameState_.ballType.remove(BallType::BASEBALL);
}
