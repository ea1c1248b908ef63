list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/CairoRasteriser.cpp
  ${SOURCES_DIR}/Renderer.cpp
  ${SOURCES_DIR}/RuntimeDisplay.cpp
  ${SOURCES_DIR}/TextureStore.cpp
)
