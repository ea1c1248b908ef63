list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/app/RuntimeTest.cpp
)
list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/links/LinksTest.cpp
)
list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/analytics/DesktopAnalyticsLoggerTest.cpp
)
