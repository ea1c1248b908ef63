list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/AppConfig.cpp
  ${SOURCES_DIR}/Platform.cpp
)
list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/ScreenSize.cpp
)
