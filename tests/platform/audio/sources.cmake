list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/AudioDeviceTest.cpp
)
