# The sources of the engine library, loftwhack_engine.
# One block per module folder, the folders in alphabetical order, one file a
# line, sorted. A new folder gets a block of its own, so work in different
# folders never edits the same lines.

# src/engine/audio/
target_sources(loftwhack_engine PRIVATE
  src/engine/audio/SoundManager.cpp
)

# src/engine/display/
target_sources(loftwhack_engine PRIVATE
  src/engine/display/BitmapAnimation.cpp
  src/engine/display/BitmapMultiAnimation.cpp
  src/engine/display/BitmapSprite.cpp
  src/engine/display/ClipAnimation.cpp
  src/engine/display/ClipMultiAnimation.cpp
  src/engine/display/Fader.cpp
  src/engine/display/Playhead.cpp
  src/engine/display/convertClipToBitmaps.cpp
  src/engine/display/convertDisplayObjectToBitmap.cpp
  src/engine/display/drawWithQuality.cpp
)

# src/engine/events/
target_sources(loftwhack_engine PRIVATE
  src/engine/events/TickProvider.cpp
)

# src/engine/format/
target_sources(loftwhack_engine PRIVATE
  src/engine/format/withCommas.cpp
)

# src/engine/fsm/
target_sources(loftwhack_engine PRIVATE
  src/engine/fsm/State.cpp
  src/engine/fsm/StateMachine.cpp
)
