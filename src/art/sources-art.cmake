list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/Art.cpp
  ${SOURCES_DIR}/SampleSymbols.cpp
  ${SOURCES_DIR}/SymbolLibrary.cpp
)
