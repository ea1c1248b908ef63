list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/support/TestMain.cpp
)
