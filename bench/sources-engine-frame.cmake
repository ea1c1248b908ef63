list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/EngineFrameBench.cpp
)
