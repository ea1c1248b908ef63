list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/InfoScreen.cpp
  ${SOURCES_DIR}/PressedLook.cpp
  ${SOURCES_DIR}/RatingScreen.cpp
  ${SOURCES_DIR}/StatsList.cpp
  ${SOURCES_DIR}/StatsScreen.cpp
)
