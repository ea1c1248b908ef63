list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/app/LocaleNumbersTest.cpp
  ${SOURCES_DIR}/app/RuntimeTest.cpp
  ${SOURCES_DIR}/app/RuntimeFrameTest.cpp
)
list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/links/LinksTest.cpp
)
list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/analytics/DesktopAnalyticsLoggerTest.cpp
)
