/*
 * Shows a drawing as one bitmap rendered from it.
 */
#include "engine/display/BitmapSprite.hpp"

#include "engine/display/convertDisplayObjectToBitmap.hpp"

void BitmapSprite::init(const DisplayObject& source, double scaleX, double scaleY) {
    image = convertDisplayObjectToBitmap(source, scaleX, scaleY);
    setBitmapData(image->bitmapData.get());
    // Must follow the assignment of `image`, whose offsets setX and setY add: with offsetX -12 the
    // bitmap's corner lands at -12.
    setX(0);
    setY(0);
}
