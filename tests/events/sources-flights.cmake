list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/EventNamesTest.cpp
)
