list(APPEND TEST_SOURCES
  ${SOURCES_DIR}/InfoScreenTest.cpp
  ${SOURCES_DIR}/PressedLookTest.cpp
  ${SOURCES_DIR}/RatingScreenTest.cpp
  ${SOURCES_DIR}/StatsListTest.cpp
  ${SOURCES_DIR}/StatsScreenTest.cpp
)
