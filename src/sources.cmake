# The sources of the game library, loftwhack_game (the platform, the engine
# and main.cpp have their own).
# One block per module folder, the folders in alphabetical order, one file a
# line, sorted. A new folder gets a block of its own, so work in different
# folders never edits the same lines.

# src/
target_sources(loftwhack_game PRIVATE
  src/Game.cpp
  src/Loftwhack.cpp
)

# src/art/
target_sources(loftwhack_game PRIVATE
  src/art/Art.cpp
  src/art/BallArt.cpp
  src/art/BatsmanArt.cpp
  src/art/BatsmanFigure.cpp
  src/art/ControlsArt.cpp
  src/art/CrowdEffectsArt.cpp
  src/art/DedivivizeDrawing.cpp
  src/art/FlowArt.cpp
  src/art/HelpArt.cpp
  src/art/HelpKit.cpp
  src/art/Icons.cpp
  src/art/InfoArt.cpp
  src/art/ListArt.cpp
  src/art/LivesArt.cpp
  src/art/MachineArt.cpp
  src/art/MenusArt.cpp
  src/art/NoticeArt.cpp
  src/art/PitchArt.cpp
  src/art/RatingArt.cpp
  src/art/ShopArt.cpp
  src/art/StadiumArt.cpp
  src/art/StadiumBackgroundArt.cpp
  src/art/StadiumFixturesArt.cpp
  src/art/StadiumLightingArt.cpp
  src/art/StatsArt.cpp
  src/art/SymbolLibrary.cpp
  src/art/TiersArt.cpp
  src/art/TvArt.cpp
  src/art/TvScreens.cpp
)

# src/config/
target_sources(loftwhack_game PRIVATE
  src/config/AppConfig.cpp
  src/config/Bounces.cpp
  src/config/Over.cpp
  src/config/Platform.cpp
  src/config/ScreenSize.cpp
  src/config/ShotOutcome.cpp
  src/config/Strokes.cpp
  src/config/Timelines.cpp
  src/config/TimelinesData.cpp
)

# src/data/
target_sources(loftwhack_game PRIVATE
  src/data/CoinsStore.cpp
  src/data/CoinsStoreAndroid.cpp
  src/data/CoinsStoreBlackberry.cpp
  src/data/CoinsStoreDesktop.cpp
  src/data/CoinsStoreEncryptedDb.cpp
  src/data/CoinsStoreIos.cpp
  src/data/GameStatsStore.cpp
  src/data/HelpStore.cpp
  src/data/IntegerTableStore.cpp
  src/data/SaveFolder.cpp
  src/data/SettingsStore.cpp
  src/data/StatsStore.cpp
  src/data/StoreBase.cpp
  src/data/StoreManager.cpp
  src/data/TableStore.cpp
  src/data/encryptionKey.cpp
  src/data/logStoreError.cpp
)

# src/debug/
target_sources(loftwhack_game PRIVATE
  src/debug/shortenStackTrace.cpp
)

# src/display/
target_sources(loftwhack_game PRIVATE
  src/display/AnimatedTiers.cpp
  src/display/BallAnimator.cpp
  src/display/BallFlame.cpp
  src/display/BatsmanAnimator.cpp
  src/display/CannotSaveNotice.cpp
  src/display/CoinsBalanceButton.cpp
  src/display/CoinsFaceButton.cpp
  src/display/DedivivizeAnimator.cpp
  src/display/DragScroll.cpp
  src/display/GameDisplay.cpp
  src/display/GameDisplayInitialiser.cpp
  src/display/InfoScreen.cpp
  src/display/LevelModificationSelection.cpp
  src/display/LevelModifierHighlight.cpp
  src/display/LivesLights.cpp
  src/display/ModifyLevelButton.cpp
  src/display/PressedLook.cpp
  src/display/RatingScreen.cpp
  src/display/SearchlightAnimator.cpp
  src/display/ShotControlButton.cpp
  src/display/Stadium.cpp
  src/display/StadiumBackgrounds.cpp
  src/display/StadiumLighting.cpp
  src/display/StatsList.cpp
  src/display/StatsScreen.cpp
  src/display/TVAnimator.cpp
  src/display/formatCoins.cpp
)

# src/features/
target_sources(loftwhack_game PRIVATE
  src/features/Baseballs.cpp
  src/features/BigStumps.cpp
  src/features/EasyShots.cpp
  src/features/EvilEye.cpp
  src/features/FeatureManager.cpp
  src/features/GlareLighting.cpp
  src/features/GlowBalls.cpp
  src/features/GoldenBalls.cpp
  src/features/GolfBalls.cpp
  src/features/HiddenSpeedIndicators.cpp
  src/features/IncreaseDifficulty.cpp
  src/features/InvisiBalls.cpp
  src/features/NoStumps.cpp
  src/features/ShowPraco.cpp
  src/features/SixtySeconds.cpp
  src/features/SuperBat.cpp
  src/features/SuperSixthBall.cpp
  src/features/registerFeatures.cpp
)

# src/model/
target_sources(loftwhack_game PRIVATE
  src/model/Delivery.cpp
  src/model/GameState.cpp
)

# src/nativeExtensions/deviceId/
target_sources(loftwhack_game PRIVATE
  src/nativeExtensions/deviceId/DeviceId.cpp
)

# src/nativeExtensions/gameCenter/
target_sources(loftwhack_game PRIVATE
  src/nativeExtensions/gameCenter/GameCenterExtension.cpp
  src/nativeExtensions/gameCenter/GameCenterFallback.cpp
)

# src/nativeExtensions/keychain/
target_sources(loftwhack_game PRIVATE
  src/nativeExtensions/keychain/KeychainExtension.cpp
)

# src/services/
target_sources(loftwhack_game PRIVATE
  src/services/BaseballSoundProvider.cpp
  src/services/ButtonShotControl.cpp
  src/services/DeliveryManager.cpp
  src/services/DeliveryManagerProvider.cpp
  src/services/HelpScreens.cpp
  src/services/KeyboardShotControl.cpp
  src/services/TouchShotControl.cpp
)

# src/sounds/
target_sources(loftwhack_game PRIVATE
  src/sounds/BatSounds.cpp
  src/sounds/CrowdSounds.cpp
  src/sounds/GameSounds.cpp
  src/sounds/MachineSounds.cpp
  src/sounds/MusicSounds.cpp
  src/sounds/Synth.cpp
  src/sounds/VendorSounds.cpp
)

# src/states/
target_sources(loftwhack_game PRIVATE
  src/states/Pause.cpp
)

# src/states/delivery/
target_sources(loftwhack_game PRIVATE
  src/states/delivery/BallApproaching.cpp
  src/states/delivery/BallPassedBat.cpp
  src/states/delivery/BowlComplete.cpp
  src/states/delivery/InitBowl.cpp
  src/states/delivery/InitBowlShort.cpp
  src/states/delivery/WaitForDeadBall.cpp
)

# src/states/game/
target_sources(loftwhack_game PRIVATE
  src/states/game/EndGame.cpp
  src/states/game/GameStats.cpp
  src/states/game/InitDelivery.cpp
  src/states/game/InitGame.cpp
  src/states/game/InitOver.cpp
  src/states/game/InitSixtySecs.cpp
  src/states/game/PlaySixtySecs.cpp
  src/states/game/PreGame.cpp
  src/states/game/RestartGame.cpp
  src/states/game/ResumeGame.cpp
  src/states/game/Splash.cpp
  src/states/game/StartGame.cpp
  src/states/game/Welcome.cpp
)
