list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/shortenStackTrace.cpp
)
