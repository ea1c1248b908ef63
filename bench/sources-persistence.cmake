list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/StoresBench.cpp
)
