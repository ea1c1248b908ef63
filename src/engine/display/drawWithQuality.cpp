#include "engine/display/drawWithQuality.hpp"

void drawWithQuality(BitmapData& target, const DisplayObject& source, const Matrix& matrix, StageQuality quality) {
    // The bitmap's own draw call takes the quality, so the stage's is never touched.
    target.draw(source, matrix, true, quality);
}
