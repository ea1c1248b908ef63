list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/app/KeyMapping.cpp
  ${SOURCES_DIR}/app/Runtime.cpp
)
list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/links/Links.cpp
)
list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/analytics/DesktopAnalyticsLogger.cpp
)
