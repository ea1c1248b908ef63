#pragma once

#include "features/Feature.hpp"

#include <memory>
#include <vector>

class BaseballSoundProvider;
class FeatureManager;
class GameDisplay;
class GameState;
class SoundManager;
class TickProvider;

// Makes one instance of each of the sixteen level modifiers and registers them
// with the manager, in the order the game has always registered them. The
// caller keeps the instances (the manager only points at them) for as long as
// the manager is used; the collaborators outlive them.
std::vector<std::unique_ptr<Feature>> registerFeatures(FeatureManager& featureManager, GameState& gameState,
                                                       GameDisplay& display, SoundManager& soundManager,
                                                       TickProvider& tickProvider,
                                                       BaseballSoundProvider& baseballSoundProvider);
