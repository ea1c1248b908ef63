list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/platform/db/SQLConnectionTest.cpp
  ${SOURCES_DIR}/platform/crypto/Sha1Test.cpp
  ${SOURCES_DIR}/platform/extensions/ExtensionContextTest.cpp
  ${SOURCES_DIR}/data/IdDefaultsTest.cpp
  ${SOURCES_DIR}/data/StoreManagerTest.cpp
  ${SOURCES_DIR}/data/TableStoreTest.cpp
  ${SOURCES_DIR}/data/CoinsStoreTest.cpp
  ${SOURCES_DIR}/data/CoinsStoreIosTest.cpp
  ${SOURCES_DIR}/data/StoreKillTest.cpp
  ${SOURCES_DIR}/nativeExtensions/keychain/KeychainTest.cpp
  ${SOURCES_DIR}/nativeExtensions/deviceId/DeviceIdTest.cpp
  ${SOURCES_DIR}/nativeExtensions/gameCenter/GameCenterTest.cpp
)
