list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/FeatureManager.cpp
)
