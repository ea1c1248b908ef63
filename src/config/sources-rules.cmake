list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/Over.cpp
  ${SOURCES_DIR}/ShotOutcome.cpp
  ${SOURCES_DIR}/Strokes.cpp
)
