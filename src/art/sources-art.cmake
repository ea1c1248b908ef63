list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/Art.cpp
  ${SOURCES_DIR}/BallArt.cpp
  ${SOURCES_DIR}/BatsmanArt.cpp
  ${SOURCES_DIR}/ControlsArt.cpp
  ${SOURCES_DIR}/DedivivizeDrawing.cpp
  ${SOURCES_DIR}/FlowArt.cpp
  ${SOURCES_DIR}/HelpArt.cpp
  ${SOURCES_DIR}/MachineArt.cpp
  ${SOURCES_DIR}/MenusArt.cpp
  ${SOURCES_DIR}/SampleSymbols.cpp
  ${SOURCES_DIR}/ShopArt.cpp
  ${SOURCES_DIR}/StadiumArt.cpp
  ${SOURCES_DIR}/SymbolLibrary.cpp
  ${SOURCES_DIR}/TiersArt.cpp
  ${SOURCES_DIR}/TvArt.cpp
  ${SOURCES_DIR}/TvScreens.cpp
)
