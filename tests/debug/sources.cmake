list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/ShortenStackTraceTest.cpp
)
