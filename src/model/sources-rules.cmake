list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/Delivery.cpp
)
