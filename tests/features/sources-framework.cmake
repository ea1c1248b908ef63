list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/FeatureManagerTest.cpp
)
