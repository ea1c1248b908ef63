#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Cuts a straight- or premultiplied-alpha picture into the rectangles worth
// keeping as textures: fully transparent regions are left out, and regions
// that are fully opaque become pieces of their own, which draw without
// blending. The pieces never overlap and together hold every pixel whose
// alpha is not 0. Large mostly empty pictures (glows, beams, lines across the
// screen) so cost little memory and little blending.
class PieceCutter {
public:
    struct Piece {
        int x = 0, y = 0, width = 0, height = 0;
        bool opaque = false;  // every pixel's alpha is 255
        bool operator==(const Piece&) const = default;
    };

    // Transparent gaps narrower than this within a row are kept in the piece
    // around them: a separate draw costs more than blending them.
    static constexpr int GAP = 64;
    // Opaque runs at least this wide are cut out as opaque pieces.
    static constexpr int OPAQUE_RUN = 48;
    // Pictures up to this many pixels stay one piece.
    static constexpr int SMALL = 64 * 64;
    // More pieces than this, and the picture is cut into bands of rows
    // instead, a piece round each band's ink.
    static constexpr std::size_t MAX_PIECES = 256;
    static constexpr int COARSE_BAND = 64;

    // `stride` in pixels. An empty picture gives no pieces.
    static std::vector<Piece> cut(const std::uint32_t* pixels, int width, int height, int stride);
};
