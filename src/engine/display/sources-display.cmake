list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/BitmapAnimation.cpp
  ${SOURCES_DIR}/BitmapMultiAnimation.cpp
  ${SOURCES_DIR}/BitmapSprite.cpp
  ${SOURCES_DIR}/ClipAnimation.cpp
  ${SOURCES_DIR}/ClipMultiAnimation.cpp
  ${SOURCES_DIR}/Fader.cpp
  ${SOURCES_DIR}/convertClipToBitmaps.cpp
  ${SOURCES_DIR}/convertDisplayObjectToBitmap.cpp
  ${SOURCES_DIR}/drawWithQuality.cpp
)
