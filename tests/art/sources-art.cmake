list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/SymbolLibraryTest.cpp
)
