list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/GameState.cpp
)
