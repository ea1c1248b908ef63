list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/FlowArtTest.cpp
  ${SOURCES_DIR}/ShopArtTest.cpp
  ${SOURCES_DIR}/SymbolLibraryTest.cpp
)
