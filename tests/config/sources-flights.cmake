list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/BouncesTest.cpp
  ${SOURCES_DIR}/TimelinesTest.cpp
  ${SOURCES_DIR}/AfterBatFlightsTest.cpp
  ${SOURCES_DIR}/TimelinesGeneratedTest.cpp
  ${SOURCES_DIR}/FlightsAgainstRulesTest.cpp
  ${CMAKE_SOURCE_DIR}/tools/timelines/TimelineGenerator.cpp
)
set_property(SOURCE ${SOURCES_DIR}/TimelinesGeneratedTest.cpp
  APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/tools/timelines)
# The source tree, for reading the committed generator output.
set_property(SOURCE ${SOURCES_DIR}/TimelinesGeneratedTest.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS LOFTWHACK_FLIGHTS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
