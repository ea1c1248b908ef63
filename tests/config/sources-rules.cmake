list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/OversTest.cpp
  ${SOURCES_DIR}/StrokesTest.cpp
)
