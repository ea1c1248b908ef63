list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/WithCommasTest.cpp
)
