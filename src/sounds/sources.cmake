list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/BatSounds.cpp
  ${SOURCES_DIR}/CrowdSounds.cpp
  ${SOURCES_DIR}/GameSounds.cpp
  ${SOURCES_DIR}/MachineSounds.cpp
  ${SOURCES_DIR}/MusicSounds.cpp
  ${SOURCES_DIR}/Synth.cpp
  ${SOURCES_DIR}/VendorSounds.cpp
)
