list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/app/RuntimeTest.cpp
)
