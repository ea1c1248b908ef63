# The sources of the test executable, loftwhack_tests.
# One block per module folder, the folders in alphabetical order, one file a
# line, sorted. A new folder gets a block of its own, so work in different
# folders never edits the same lines.

# tests/app/
target_sources(loftwhack_tests PRIVATE
  tests/app/BookingKillTest.cpp
  tests/app/BuildUploadsTest.cpp
  tests/app/FullDiskPlayTest.cpp
  tests/app/GameCentreSignInTest.cpp
  tests/app/GameTest.cpp
  tests/app/HelpKeysTest.cpp
  tests/app/HostileStartTest.cpp
  tests/app/KillAndResumeTest.cpp
  tests/app/LoftwhackTest.cpp
  tests/app/MouseTest.cpp
  tests/app/SoakTest.cpp
  tests/app/ThreeGamesTest.cpp
  tests/app/WholeGameTest.cpp
)

# tests/art/
target_sources(loftwhack_tests PRIVATE
  tests/art/SymbolLibraryTest.cpp
)

# tests/art/figures/
target_sources(loftwhack_tests PRIVATE
  tests/art/figures/BatsmanArtTest.cpp
  tests/art/figures/BatsmanSightTest.cpp
  tests/art/figures/MachineArtTest.cpp
)

# tests/art/screens/
target_sources(loftwhack_tests PRIVATE
  tests/art/screens/FlowArtTest.cpp
  tests/art/screens/MenusArtTest.cpp
)

# tests/art/shop/
target_sources(loftwhack_tests PRIVATE
  tests/art/shop/ShopArtTest.cpp
)

# tests/art/stadium/
target_sources(loftwhack_tests PRIVATE
  tests/art/stadium/StadiumArtTest.cpp
  tests/art/stadium/TiersArtTest.cpp
  tests/art/stadium/TvArtTest.cpp
)

# tests/config/
target_sources(loftwhack_tests PRIVATE
  tests/config/AfterBatFlightsTest.cpp
  tests/config/AppConfigTest.cpp
  tests/config/BouncesTest.cpp
  tests/config/ConstantTest.cpp
  tests/config/FlightsAgainstRulesTest.cpp
  tests/config/OversTest.cpp
  tests/config/ScreenSizeTest.cpp
  tests/config/StrokesTest.cpp
  tests/config/TimelinesGeneratedTest.cpp
  tests/config/TimelinesTest.cpp
)

# tests/data/
target_sources(loftwhack_tests PRIVATE
  tests/data/BookingTest.cpp
  tests/data/CoinsStoreIosTest.cpp
  tests/data/CoinsStoreTest.cpp
  tests/data/IdDefaultsTest.cpp
  tests/data/SaveFolderTest.cpp
  tests/data/StoreKillTest.cpp
  tests/data/StoreManagerTest.cpp
  tests/data/TableStoreTest.cpp
)

# tests/debug/
target_sources(loftwhack_tests PRIVATE
  tests/debug/ShortenStackTraceTest.cpp
)

# tests/display/
target_sources(loftwhack_tests PRIVATE
  tests/display/GameDisplayTest.cpp
  tests/display/RecordingGameDisplayTest.cpp
)

# tests/display/hud/
target_sources(loftwhack_tests PRIVATE
  tests/display/hud/CannotSaveNoticeTest.cpp
  tests/display/hud/LivesLightsTest.cpp
  tests/display/hud/PressedLookTest.cpp
  tests/display/hud/ShotControlButtonTest.cpp
)

# tests/display/screens/
target_sources(loftwhack_tests PRIVATE
  tests/display/screens/InfoScreenTest.cpp
  tests/display/screens/RatingScreenTest.cpp
  tests/display/screens/StatsListTest.cpp
  tests/display/screens/StatsScreenTest.cpp
)

# tests/display/shop/
target_sources(loftwhack_tests PRIVATE
  tests/display/shop/CoinsFaceButtonTest.cpp
  tests/display/shop/LevelModificationSelectionTest.cpp
)

# tests/display/stadium/
target_sources(loftwhack_tests PRIVATE
  tests/display/stadium/AnimatedTiersTest.cpp
  tests/display/stadium/BallAnimatorTest.cpp
  tests/display/stadium/BatsmanAnimatorTest.cpp
  tests/display/stadium/DedivivizeAnimatorTest.cpp
  tests/display/stadium/MachinePictureTest.cpp
  tests/display/stadium/SearchlightAnimatorTest.cpp
  tests/display/stadium/StadiumBackgroundsTest.cpp
  tests/display/stadium/StadiumLightingTest.cpp
  tests/display/stadium/StadiumPictureTest.cpp
  tests/display/stadium/StadiumTest.cpp
  tests/display/stadium/TVAnimatorTest.cpp
)

# tests/engine/audio/
target_sources(loftwhack_tests PRIVATE
  tests/engine/audio/SoundManagerTest.cpp
)

# tests/engine/display/
target_sources(loftwhack_tests PRIVATE
  tests/engine/display/BitmapAnimationTest.cpp
  tests/engine/display/ClipAnimationTest.cpp
  tests/engine/display/ConversionTest.cpp
  tests/engine/display/FaderTest.cpp
  tests/engine/display/PlayheadTest.cpp
)

# tests/engine/events/
target_sources(loftwhack_tests PRIVATE
  tests/engine/events/TickProviderTest.cpp
)

# tests/engine/format/
target_sources(loftwhack_tests PRIVATE
  tests/engine/format/WithCommasTest.cpp
)

# tests/engine/fsm/
target_sources(loftwhack_tests PRIVATE
  tests/engine/fsm/StateMachineTest.cpp
  tests/engine/fsm/StateScheduleTest.cpp
  tests/engine/fsm/TimedStateTest.cpp
)

# tests/events/
target_sources(loftwhack_tests PRIVATE
  tests/events/EventNamesTest.cpp
)

# tests/features/
target_sources(loftwhack_tests PRIVATE
  tests/features/FeatureManagerTest.cpp
  tests/features/LevelModifiersTest.cpp
)

# tests/model/
target_sources(loftwhack_tests PRIVATE
  tests/model/BallTypeTest.cpp
  tests/model/DeliveryTest.cpp
  tests/model/GameStateGameCentreTest.cpp
  tests/model/GameStateTest.cpp
)

# tests/nativeExtensions/deviceId/
target_sources(loftwhack_tests PRIVATE
  tests/nativeExtensions/deviceId/DeviceIdTest.cpp
)

# tests/nativeExtensions/gameCenter/
target_sources(loftwhack_tests PRIVATE
  tests/nativeExtensions/gameCenter/GameCenterTest.cpp
)

# tests/nativeExtensions/keychain/
target_sources(loftwhack_tests PRIVATE
  tests/nativeExtensions/keychain/KeychainTest.cpp
)

# tests/platform/analytics/
target_sources(loftwhack_tests PRIVATE
  tests/platform/analytics/DesktopAnalyticsLoggerTest.cpp
)

# tests/platform/app/
target_sources(loftwhack_tests PRIVATE
  tests/platform/app/DeferredDestructionTest.cpp
  tests/platform/app/LocaleNumbersTest.cpp
  tests/platform/app/RendererChoiceTest.cpp
  tests/platform/app/RandomTest.cpp
  tests/platform/app/RuntimeFrameTest.cpp
  tests/platform/app/RuntimeTest.cpp
  tests/platform/app/StorageFolderTest.cpp
)

# tests/platform/audio/
target_sources(loftwhack_tests PRIVATE
  tests/platform/audio/AudioDeviceTest.cpp
  tests/platform/audio/LimiterTest.cpp
)

# tests/platform/crypto/
target_sources(loftwhack_tests PRIVATE
  tests/platform/crypto/Sha1Test.cpp
)

# tests/platform/db/
target_sources(loftwhack_tests PRIVATE
  tests/platform/db/SQLConnectionTest.cpp
)

# tests/platform/display/
target_sources(loftwhack_tests PRIVATE
  tests/platform/display/BitmapDataTest.cpp
  tests/platform/display/DesktopMouseTest.cpp
  tests/platform/display/DisplayListTest.cpp
  tests/platform/display/MovieClipTest.cpp
  tests/platform/display/PointerEventTest.cpp
)

# tests/platform/events/
target_sources(loftwhack_tests PRIVATE
  tests/platform/events/SignalTest.cpp
)

# tests/platform/extensions/
target_sources(loftwhack_tests PRIVATE
  tests/platform/extensions/ExtensionContextTest.cpp
)

# tests/platform/links/
target_sources(loftwhack_tests PRIVATE
  tests/platform/links/LinksTest.cpp
)

# tests/platform/render/
target_sources(loftwhack_tests PRIVATE
  tests/platform/render/CompositorTest.cpp
  tests/platform/render/PixelCopyTest.cpp
  tests/platform/render/RendererTest.cpp
  tests/platform/render/RuntimeDisplayTest.cpp
  tests/platform/render/TextureStoreTest.cpp
)

# tests/platform/render/raster/
target_sources(loftwhack_tests PRIVATE
  tests/platform/render/raster/CoverageRasterTest.cpp
  tests/platform/render/raster/PieceCutterTest.cpp
  tests/platform/render/raster/RasterChoiceTest.cpp
)

# tests/services/
target_sources(loftwhack_tests PRIVATE
  tests/services/BaseballSoundProviderTest.cpp
  tests/services/DeliveryManagerProviderTest.cpp
  tests/services/HelpScreensTest.cpp
  tests/services/KeyboardShotControlTest.cpp
  tests/services/TouchShotControlTest.cpp
)

# tests/sounds/
target_sources(loftwhack_tests PRIVATE
  tests/sounds/GameSoundsTest.cpp
  tests/sounds/MixHeadroomTest.cpp
)

# tests/states/
target_sources(loftwhack_tests PRIVATE
  tests/states/PauseTest.cpp
)

# tests/states/delivery/
target_sources(loftwhack_tests PRIVATE
  tests/states/delivery/BallApproachingTest.cpp
  tests/states/delivery/BallPassedBatTest.cpp
  tests/states/delivery/BowlCompleteTest.cpp
  tests/states/delivery/DeliveryMashingTest.cpp
  tests/states/delivery/InitBowlTest.cpp
  tests/states/delivery/RealStadiumDeliveryTest.cpp
)

# tests/states/game/
target_sources(loftwhack_tests PRIVATE
  tests/states/game/EndOfGameTest.cpp
  tests/states/game/InitDeliveryTest.cpp
  tests/states/game/InitOverTest.cpp
  tests/states/game/NewGameTest.cpp
  tests/states/game/OverIntroductionOnTheStadiumTest.cpp
  tests/states/game/ResumeGameTest.cpp
  tests/states/game/SixtySecsTest.cpp
  tests/states/game/SplashTest.cpp
)

# tests/support/
target_sources(loftwhack_tests PRIVATE
  tests/support/SampleSymbols.cpp
  tests/support/TestMain.cpp
  tests/support/TestRuntime.cpp
)

# tools/timelines/: the flight generator, whose committed output a test checks
target_sources(loftwhack_tests PRIVATE
  tools/timelines/TimelineGenerator.cpp
)
set_property(SOURCE tests/config/TimelinesGeneratedTest.cpp
  APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/tools/timelines)
# The source tree, for reading the committed generator output.
set_property(SOURCE tests/config/TimelinesGeneratedTest.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS LOFTWHACK_FLIGHTS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
