list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/Loftwhack.cpp
)
