list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/keychain/KeychainExtension.cpp
  ${SOURCES_DIR}/gameCenter/GameCenterExtension.cpp
  ${SOURCES_DIR}/gameCenter/GameCenterFallback.cpp
  ${SOURCES_DIR}/deviceId/DeviceId.cpp
)
