#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/TextField.hpp"

// The shared layout of the help pictures and the pieces they are made of.
// Everything is in design units around the picture's origin, which the help
// overlay puts at the middle of the screen.
namespace HelpKit {

// The dark panel of a help picture: it keeps clear of the lower corners, where
// the shot buttons show their play prompt, and of the strip below it, where
// the level-modifier button comes.
inline constexpr Rectangle PANEL{-215, -176, 430, 302};
inline constexpr double PANEL_ALPHA = 0.88;
// The title, the picture of the thing the help names, the lines, the prompt.
inline constexpr double TITLE_TOP = -166;
inline constexpr double TITLE_SIZE = 28;
inline constexpr double PICTURE_CENTRE_Y = -70;
inline constexpr double LINES_TOP = -10;
inline constexpr double LINE_SPACING = 28;
inline constexpr double LINE_SIZE = 17;
inline constexpr double FOOTER_TOP = 84;
inline constexpr double FOOTER_CENTRE_Y = 105;
// The smaller panel of the click-to-play prompt.
inline constexpr Rectangle PROMPT_PANEL{-190, -80, 380, 160};
// The level-modifier button's strip, below the panel.
inline constexpr Rectangle MOD_BUTTON{-135, 138, 270, 44};

// A bold text field whose left edge sits at `x`; its own width is the text's.
TextField& text(DisplayObjectContainer& parent, const std::string& name, const std::string& content, double size,
                std::uint32_t colour, double x, double top);
// The same, centred on `cx`.
TextField& centredText(DisplayObjectContainer& parent, const std::string& name, const std::string& content, double size,
                       std::uint32_t colour, double cx, double top);

// The panel, with a border and a soft shadow, drawn into `g`.
void panel(Graphics& g, const Rectangle& r, double cornerRadius, double alpha = PANEL_ALPHA);
// "PRESS [←] OR [→] TO PLAY" centred on (cx, cy), keys drawn as keys, or on
// a touch screen "TAP A BUTTON TO PLAY"; `verb` is the last word.
void pressToPlay(DisplayObjectContainer& parent, double cx, double cy, double size, bool touch,
                 const std::string& verb);

}  // namespace HelpKit
