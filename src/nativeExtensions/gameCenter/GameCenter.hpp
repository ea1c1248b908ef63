#pragma once

#include "nativeExtensions/gameCenter/GameCenterExtension.hpp"
#include "nativeExtensions/gameCenter/GameCenterFallback.hpp"

#include <string_view>
#include <type_traits>

// The iOS and Android builds carry the game-centre extension (which answers
// whether the device supports it); the PlayBook and desktop builds do not.
inline constexpr bool gameCenterExtensionBuilt =
    std::string_view(LOFTWHACK_PLATFORM) == "iOS" || std::string_view(LOFTWHACK_PLATFORM) == "android";

using GameCenter = std::conditional_t<gameCenterExtensionBuilt, GameCenterExtension, GameCenterFallback>;
