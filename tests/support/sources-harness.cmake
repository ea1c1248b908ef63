list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/TestRuntime.cpp
)
