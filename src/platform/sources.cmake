# The sources of the platform library, loftwhack_platform.
# One block per module folder, the folders in alphabetical order, one file a
# line, sorted. A new folder gets a block of its own, so work in different
# folders never edits the same lines.

# src/platform/analytics/
target_sources(loftwhack_platform PRIVATE
  src/platform/analytics/DesktopAnalyticsLogger.cpp
)

# src/platform/app/
target_sources(loftwhack_platform PRIVATE
  src/platform/app/FolderLock.cpp
  src/platform/app/KeyMapping.cpp
  src/platform/app/LocaleNumbers.cpp
  src/platform/app/Random.cpp
  src/platform/app/RendererChoice.cpp
  src/platform/app/Runtime.cpp
  src/platform/app/StorageFolder.cpp
  src/platform/app/SystemClock.cpp
)

# src/platform/audio/
target_sources(loftwhack_platform PRIVATE
  src/platform/audio/AudioDevice.cpp
  src/platform/audio/Limiter.cpp
  src/platform/audio/Sound.cpp
  src/platform/audio/SoundChannel.cpp
  src/platform/audio/SoundLibrary.cpp
)

# src/platform/crypto/
target_sources(loftwhack_platform PRIVATE
  src/platform/crypto/Sha1.cpp
)

# src/platform/db/
target_sources(loftwhack_platform PRIVATE
  src/platform/db/SQLConnection.cpp
  src/platform/db/SQLStatement.cpp
  src/platform/db/SQLValue.cpp
)

# src/platform/display/
target_sources(loftwhack_platform PRIVATE
  src/platform/display/Bitmap.cpp
  src/platform/display/BitmapData.cpp
  src/platform/display/DesktopMouse.cpp
  src/platform/display/DisplayObject.cpp
  src/platform/display/DisplayObjectContainer.cpp
  src/platform/display/DrawingSignature.cpp
  src/platform/display/Graphics.cpp
  src/platform/display/MovieClip.cpp
  src/platform/display/Stage.cpp
  src/platform/display/TextField.cpp
)

# src/platform/extensions/
target_sources(loftwhack_platform PRIVATE
  src/platform/extensions/ExtensionContext.cpp
  src/platform/extensions/ExtensionContexts.cpp
)

# src/platform/links/
target_sources(loftwhack_platform PRIVATE
  src/platform/links/Links.cpp
)

# src/platform/render/
target_sources(loftwhack_platform PRIVATE
  src/platform/render/CairoRasteriser.cpp
  src/platform/render/Compositor.cpp
  src/platform/render/PixelCanvas.cpp
  src/platform/render/PixelCopy.cpp
  src/platform/render/Renderer.cpp
  src/platform/render/RuntimeDisplay.cpp
  src/platform/render/Texture.cpp
  src/platform/render/TextureStore.cpp
)

# src/platform/render/raster/
target_sources(loftwhack_platform PRIVATE
  src/platform/render/raster/AlphaConversions.cpp
  src/platform/render/raster/CoverageRaster.cpp
  src/platform/render/raster/GraphicsPainter.cpp
  src/platform/render/raster/PieceCutter.cpp
  src/platform/render/raster/RasterChoice.cpp
)

# Square roots four at a time, where errno would make each a call's worth.
set_property(SOURCE src/platform/render/raster/GraphicsPainter.cpp APPEND PROPERTY COMPILE_OPTIONS -fno-math-errno)
