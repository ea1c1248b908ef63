list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/events/SignalTest.cpp
)
