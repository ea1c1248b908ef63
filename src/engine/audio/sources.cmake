list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/SoundManager.cpp
)
