list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/app/Clock.cpp
  ${SOURCES_DIR}/app/LocaleNumbers.cpp
  ${SOURCES_DIR}/app/Random.cpp
  ${SOURCES_DIR}/analytics/AnalyticsLogger.cpp
)
