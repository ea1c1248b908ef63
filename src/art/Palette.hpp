/*
 * Names the pictures' shared colours as compile-time 0xRRGGBB values. They hold no alpha: opacity
 * is passed separately, to fills, lines or gradient stops, so one colour can serve both a solid
 * shape and a fading glow. A change here reaches all drawings that use the name.
 */
#pragma once

#include <cstdint>

// The one palette of the game's pictures: a floodlit stadium at night.
namespace Palette {
inline constexpr std::uint32_t SKY_TOP = 0x05070F;
inline constexpr std::uint32_t SKY_BOTTOM = 0x111A33;
inline constexpr std::uint32_t STAND_DARK = 0x1B2130;
inline constexpr std::uint32_t STAND_MID = 0x2A3246;
inline constexpr std::uint32_t STAND_EDGE = 0x3B4660;
inline constexpr std::uint32_t CROWD_LIGHT = 0xC9CFDB;
inline constexpr std::uint32_t CROWD_WARM = 0xE8C9A0;
inline constexpr std::uint32_t GRASS_LIGHT = 0x3E9B3A;
inline constexpr std::uint32_t GRASS_DARK = 0x2F7F2E;
inline constexpr std::uint32_t PITCH_SAND = 0xD8C48E;
inline constexpr std::uint32_t PITCH_SHADE = 0xC2AC74;
inline constexpr std::uint32_t LINE_WHITE = 0xF4F4EE;
inline constexpr std::uint32_t FLOODLIGHT = 0xFFF4D6;
// Lit life lights and floodlight lamps both use this tint, so changing it alters them together.
inline constexpr std::uint32_t FLOODLIGHT_GLOW = 0xFFE9A8;
inline constexpr std::uint32_t METAL_DARK = 0x2C3038;
inline constexpr std::uint32_t METAL = 0x5A6270;
inline constexpr std::uint32_t METAL_LIGHT = 0x9AA3B2;
// Stumps and bat shade from this into WOOD_SHADE, so the two need to stay close in hue.
inline constexpr std::uint32_t WOOD = 0xE3C27A;
inline constexpr std::uint32_t WOOD_SHADE = 0xB8924A;
inline constexpr std::uint32_t BALL_RED = 0xB3161B;
inline constexpr std::uint32_t GOLD = 0xF2C230;
inline constexpr std::uint32_t GOLD_DEEP = 0xB8860B;
inline constexpr std::uint32_t TEXT_WHITE = 0xFFFFFF;
inline constexpr std::uint32_t PANEL_DARK = 0x0B1020;  // help panels, at about 0.85 alpha
inline constexpr std::uint32_t ACCENT = 0xFFB000;      // titles and highlights
inline constexpr std::uint32_t KIT_WHITE = 0xF2F2EC;   // the batsman's whites
inline constexpr std::uint32_t HELMET = 0x1D3A8A;
inline constexpr std::uint32_t SKIN = 0xC98E62;
}  // namespace Palette
