/*
 * Ties sound class names to the functions that synthesise them. One table feeds everything: define
 * registers its entries with the SoundLibrary, make looks a name up and runs its maker, and
 * classNames lists the names, so the three cannot disagree.
 */
#include "sounds/GameSounds.hpp"

#include "platform/app/Error.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "sounds/SoundSynthesis.hpp"

#include <utility>

namespace {
using Maker = SoundData (*)();

// Keep new entries in alphabetical place: nothing sorts the table, and classNames promises that
// order.
const std::vector<std::pair<std::string, Maker>>& makers() {
    // Being local, the list is built on the first call, so it is ready even when define runs
    // during static initialisation.
    static const std::vector<std::pair<std::string, Maker>> list = {
        {"BallBounce", synth::ballBounce},
        {"BaseballCottoncandy", synth::baseballCottoncandy},
        {"BaseballHotDog", synth::baseballHotDog},
        {"BaseballOrgan", synth::baseballOrgan},
        {"BaseballPeanuts", synth::baseballPeanuts},
        {"BaseballTrumpets", synth::baseballTrumpets},
        {"BodyBlow", synth::bodyBlow},
        {"BowloBlink", synth::bowloBlink},
        {"BowloEvilEye", synth::bowloEvilEye},
        {"BowloPrepare", synth::bowloPrepare},
        {"BowloRelease", synth::bowloRelease},
        {"ChaChing", synth::chaChing},
        {"CrowdAmbient", synth::crowdAmbient},
        {"CrowdBigCheer", synth::crowdBigCheer},
        {"CrowdBoo", synth::crowdBoo},
        {"CrowdCheer", synth::crowdCheer},
        {"CrowdCountdown10", synth::crowdCountdown10},
        {"CrowdLaughing", synth::crowdLaughing},
        {"CrowdSurprised", synth::crowdSurprised},
        {"FlamingBall", synth::flamingBall},
        {"Hit", synth::hit},
        {"HitBaseball", synth::hitBaseball},
        {"HitBig", synth::hitBig},
        {"HitGolfBall", synth::hitGolfBall},
        {"HitMiss", synth::hitMiss},
        {"HitSuperball", synth::hitSuperball},
        {"HitSuperballBig", synth::hitSuperballBig},
        {"HitThickEdge", synth::hitThickEdge},
        {"SpotlightsOnOff", synth::spotlightsOnOff},
        {"StumpsHit", synth::stumpsHit},
        {"SuperSixtySecsEnd", synth::superSixtySecsEnd},
        {"SuperSixtySecsMusic", synth::superSixtySecsMusic},
        {"TvSmash", synth::tvSmash},
    };
    return list;
}

// Also defined at start-up, so the platform's sound finds the game's classes
// even before the first sound manager exists.
const bool definedAtStart = (GameSounds::define(), true);
}  // namespace

// Runs at start-up through definedAtStart and may be called again at will, since the flag turns
// repeats into no-ops.
void GameSounds::define() {
    static bool done = false;
    if (done) return;
    done = true;
    for (auto& [name, maker] : makers()) SoundLibrary::define(name, maker);
}

// The match is exact, including case. Each call synthesises the sound again, so callers that need
// it often should keep the result.
SoundData GameSounds::make(const std::string& className) {
    for (auto& [name, maker] : makers()) {
        if (name == className) return maker();
    }
    throw Error("No sound of class \"" + className + "\"");
}

const std::vector<std::string>& GameSounds::classNames() {
    // Copied from the table once; the returned reference stays valid for later calls.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, maker] : makers()) n.push_back(name);
        return n;
    }();
    return names;
}
