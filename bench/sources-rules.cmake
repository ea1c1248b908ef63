list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/RulesBench.cpp
)
