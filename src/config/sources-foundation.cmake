list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/AppConfig.cpp
  ${SOURCES_DIR}/Platform.cpp
)
