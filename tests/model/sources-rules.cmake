list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/BallTypeTest.cpp
  ${SOURCES_DIR}/DeliveryTest.cpp
)
