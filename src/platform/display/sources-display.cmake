list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/Bitmap.cpp
  ${SOURCES_DIR}/BitmapData.cpp
  ${SOURCES_DIR}/DisplayObject.cpp
  ${SOURCES_DIR}/DisplayObjectContainer.cpp
  ${SOURCES_DIR}/Graphics.cpp
  ${SOURCES_DIR}/MovieClip.cpp
  ${SOURCES_DIR}/Stage.cpp
  ${SOURCES_DIR}/TextField.cpp
)
