list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/MachineArtTest.cpp
  ${SOURCES_DIR}/SymbolLibraryTest.cpp
  ${SOURCES_DIR}/TvArtTest.cpp
)
