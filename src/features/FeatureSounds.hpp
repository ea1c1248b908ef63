#pragma once

// Sound classes the level modifiers play.
namespace FeatureSounds {
// The crowd's gasp when a modifier is announced at the start of an over.
inline constexpr const char* CROWD_SURPRISED = "CrowdSurprised";
// The evil eye's hum, looped for as long as the modifier is on.
inline constexpr const char* BOWLO_EVIL_EYE = "BowloEvilEye";
}  // namespace FeatureSounds
