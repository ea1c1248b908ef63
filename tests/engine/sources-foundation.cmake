list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/fsm/StateMachineTest.cpp
  ${SOURCES_DIR}/fsm/StateScheduleTest.cpp
)
list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/events/TickProviderTest.cpp
)
