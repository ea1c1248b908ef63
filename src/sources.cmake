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
  src/art/Icons.cpp
  src/art/SymbolLibrary.cpp
)

# src/art/figures/
target_sources(loftwhack_game PRIVATE
  src/art/figures/BallArt.cpp
  src/art/figures/BatsmanArt.cpp
  src/art/figures/BatsmanFigure.cpp
  src/art/figures/DedivivizeDrawing.cpp
  src/art/figures/MachineArt.cpp
)

# src/art/help/
target_sources(loftwhack_game PRIVATE
  src/art/help/HelpArt.cpp
  src/art/help/HelpKit.cpp
)

# src/art/hud/
target_sources(loftwhack_game PRIVATE
  src/art/hud/ControlsArt.cpp
  src/art/hud/LivesArt.cpp
  src/art/hud/NoticeArt.cpp
)

# src/art/screens/
target_sources(loftwhack_game PRIVATE
  src/art/screens/FlowArt.cpp
  src/art/screens/InfoArt.cpp
  src/art/screens/ListArt.cpp
  src/art/screens/MenusArt.cpp
  src/art/screens/RatingArt.cpp
  src/art/screens/StatsArt.cpp
)

# src/art/shop/
target_sources(loftwhack_game PRIVATE
  src/art/shop/ShopArt.cpp
)

# src/art/stadium/
target_sources(loftwhack_game PRIVATE
  src/art/stadium/CrowdEffectsArt.cpp
  src/art/stadium/PitchArt.cpp
  src/art/stadium/StadiumArt.cpp
  src/art/stadium/StadiumBackgroundArt.cpp
  src/art/stadium/StadiumFixturesArt.cpp
  src/art/stadium/StadiumLightingArt.cpp
  src/art/stadium/TiersArt.cpp
  src/art/stadium/TvArt.cpp
  src/art/stadium/TvScreens.cpp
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
  src/display/GameDisplay.cpp
  src/display/GameDisplayInitialiser.cpp
)

# src/display/hud/
target_sources(loftwhack_game PRIVATE
  src/display/hud/CannotSaveNotice.cpp
  src/display/hud/LivesLights.cpp
  src/display/hud/PressedLook.cpp
  src/display/hud/ShotControlButton.cpp
)

# src/display/screens/
target_sources(loftwhack_game PRIVATE
  src/display/screens/DragScroll.cpp
  src/display/screens/InfoScreen.cpp
  src/display/screens/RatingScreen.cpp
  src/display/screens/StatsList.cpp
  src/display/screens/StatsScreen.cpp
)

# src/display/shop/
target_sources(loftwhack_game PRIVATE
  src/display/shop/CoinsBalanceButton.cpp
  src/display/shop/CoinsFaceButton.cpp
  src/display/shop/LevelModificationSelection.cpp
  src/display/shop/LevelModifierHighlight.cpp
  src/display/shop/ModifyLevelButton.cpp
  src/display/shop/formatCoins.cpp
)

# src/display/stadium/
target_sources(loftwhack_game PRIVATE
  src/display/stadium/AnimatedTiers.cpp
  src/display/stadium/BallAnimator.cpp
  src/display/stadium/BallFlame.cpp
  src/display/stadium/BatsmanAnimator.cpp
  src/display/stadium/DedivivizeAnimator.cpp
  src/display/stadium/SearchlightAnimator.cpp
  src/display/stadium/Stadium.cpp
  src/display/stadium/StadiumBackgrounds.cpp
  src/display/stadium/StadiumLighting.cpp
  src/display/stadium/TVAnimator.cpp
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
