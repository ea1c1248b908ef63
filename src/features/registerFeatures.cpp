/*
 * Builds the level modifiers, handing each one just the collaborators its constructor takes, and
 * then registers them with the manager one by one. The returned vector is the sole owner, while
 * the manager is given raw pointers.
 */
#include "features/registerFeatures.hpp"

#include "features/Baseballs.hpp"
#include "features/BigStumps.hpp"
#include "features/EasyShots.hpp"
#include "features/EvilEye.hpp"
#include "features/FeatureManager.hpp"
#include "features/GlareLighting.hpp"
#include "features/GlowBalls.hpp"
#include "features/GoldenBalls.hpp"
#include "features/GolfBalls.hpp"
#include "features/HiddenSpeedIndicators.hpp"
#include "features/IncreaseDifficulty.hpp"
#include "features/InvisiBalls.hpp"
#include "features/NoStumps.hpp"
#include "features/ShowPraco.hpp"
#include "features/SixtySeconds.hpp"
#include "features/SuperBat.hpp"
#include "features/SuperSixthBall.hpp"

std::vector<std::unique_ptr<Feature>> registerFeatures(FeatureManager& featureManager, GameState& gameState,
                                                       GameDisplay& display, SoundManager& soundManager,
                                                       TickProvider& tickProvider,
                                                       BaseballSoundProvider& baseballSoundProvider) {
    std::vector<std::unique_ptr<Feature>> features;
    features.push_back(std::make_unique<SuperSixthBall>(gameState, display));
    features.push_back(std::make_unique<Baseballs>(gameState, display, soundManager, baseballSoundProvider));
    features.push_back(std::make_unique<NoStumps>(gameState, display, soundManager));
    features.push_back(std::make_unique<ShowPraco>(gameState));
    features.push_back(std::make_unique<GoldenBalls>(gameState, display, soundManager));
    features.push_back(std::make_unique<GlareLighting>(display, soundManager));
    features.push_back(std::make_unique<GolfBalls>(gameState, display, soundManager));
    features.push_back(std::make_unique<InvisiBalls>(gameState, display, soundManager));
    features.push_back(std::make_unique<HiddenSpeedIndicators>(display, soundManager));
    features.push_back(std::make_unique<BigStumps>(gameState, display, soundManager));
    features.push_back(std::make_unique<GlowBalls>(gameState, display, soundManager));
    features.push_back(std::make_unique<EvilEye>(display, soundManager));
    features.push_back(std::make_unique<EasyShots>(gameState));
    features.push_back(std::make_unique<SuperBat>(gameState));
    features.push_back(std::make_unique<SixtySeconds>(gameState, display));
    features.push_back(std::make_unique<IncreaseDifficulty>(tickProvider));
    // Registration follows the order of the push_back calls, from SuperSixthBall to
    // IncreaseDifficulty, so moving one of those lines changes the order the manager sees.
    for (const auto& feature : features) featureManager.addFeatures({feature.get()});
    // Handing the vector to the caller does not move the features, which stay at their own heap
    // addresses, so the pointers registered above remain valid. A caller that drops the result
    // destroys the features and leaves the manager pointing at nothing.
    return features;
}
