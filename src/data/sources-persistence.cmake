list(APPEND GAME_SOURCES
  ${SOURCES_DIR}/logStoreError.cpp
  ${SOURCES_DIR}/StoreBase.cpp
  ${SOURCES_DIR}/TableStore.cpp
  ${SOURCES_DIR}/SettingsStore.cpp
  ${SOURCES_DIR}/IntegerTableStore.cpp
  ${SOURCES_DIR}/StatsStore.cpp
  ${SOURCES_DIR}/GameStatsStore.cpp
  ${SOURCES_DIR}/HelpStore.cpp
  ${SOURCES_DIR}/StoreManager.cpp
  ${SOURCES_DIR}/CoinsStore.cpp
  ${SOURCES_DIR}/encryptionKey.cpp
  ${SOURCES_DIR}/CoinsStoreEncryptedDb.cpp
  ${SOURCES_DIR}/CoinsStoreDesktop.cpp
  ${SOURCES_DIR}/CoinsStoreBlackberry.cpp
  ${SOURCES_DIR}/CoinsStoreAndroid.cpp
  ${SOURCES_DIR}/CoinsStoreIos.cpp
)
