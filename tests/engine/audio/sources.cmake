list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/SoundManagerTest.cpp
)
