list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/Bounces.cpp
  ${SOURCES_DIR}/Timelines.cpp
  ${SOURCES_DIR}/TimelinesData.cpp
)
