list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/MenusArtTest.cpp
  ${SOURCES_DIR}/SymbolLibraryTest.cpp
)
