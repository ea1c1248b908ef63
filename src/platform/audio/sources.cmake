list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/AudioDevice.cpp
  ${SOURCES_DIR}/Sound.cpp
  ${SOURCES_DIR}/SoundChannel.cpp
  ${SOURCES_DIR}/SoundLibrary.cpp
)
