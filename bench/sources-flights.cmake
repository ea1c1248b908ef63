list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/FlightsBench.cpp
)
