list(APPEND PLATFORM_SOURCES
  ${SOURCES_DIR}/db/SQLValue.cpp
  ${SOURCES_DIR}/db/SQLConnection.cpp
  ${SOURCES_DIR}/db/SQLStatement.cpp
  ${SOURCES_DIR}/crypto/Sha1.cpp
  ${SOURCES_DIR}/extensions/ExtensionContext.cpp
)
