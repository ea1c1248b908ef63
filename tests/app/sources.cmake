list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/LoftwhackTest.cpp
)
