list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/AppConfigTest.cpp
  ${SOURCES_DIR}/ConstantTest.cpp
)
list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/ScreenSizeTest.cpp
)
