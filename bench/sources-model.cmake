list(APPEND BENCH_SOURCES
  ${SOURCES_DIR}/model/GameStateBench.cpp
)
