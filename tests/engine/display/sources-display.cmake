list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/BitmapAnimationTest.cpp
  ${SOURCES_DIR}/ClipAnimationTest.cpp
  ${SOURCES_DIR}/ConversionTest.cpp
  ${SOURCES_DIR}/FaderTest.cpp
)
