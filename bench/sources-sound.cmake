list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/sound/SoundBench.cpp
)
