list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/TickProviderBench.cpp
)
