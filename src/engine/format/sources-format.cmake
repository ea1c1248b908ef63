list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/withCommas.cpp
)
