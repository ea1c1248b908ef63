list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/RendererTest.cpp
  ${SOURCES_DIR}/RuntimeDisplayTest.cpp
)
