list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/GameStateTest.cpp
  ${SOURCES_DIR}/GameStateGameCentreTest.cpp
)
