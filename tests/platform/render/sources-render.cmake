list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/RendererTest.cpp
)
