list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/DisplayBench.cpp
)
