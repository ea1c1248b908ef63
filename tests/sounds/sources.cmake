list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/GameSoundsTest.cpp
)
