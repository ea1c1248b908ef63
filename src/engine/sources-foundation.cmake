list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/fsm/State.cpp
  ${SOURCES_DIR}/fsm/StateMachine.cpp
)
list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/events/TickProvider.cpp
)
