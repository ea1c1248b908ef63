list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/app/KeyMapping.cpp
  ${SOURCES_DIR}/app/Runtime.cpp
)
