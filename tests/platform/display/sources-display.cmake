list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/BitmapDataTest.cpp
  ${SOURCES_DIR}/DisplayListTest.cpp
  ${SOURCES_DIR}/MovieClipTest.cpp
  ${SOURCES_DIR}/PointerEventTest.cpp
)
