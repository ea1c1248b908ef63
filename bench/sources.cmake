# The sources of the benchmark executable, loftwhack_bench.
# One block per module folder, the folders in alphabetical order, one file a
# line, sorted. A new folder gets a block of its own, so work in different
# folders never edits the same lines.

# bench/
target_sources(loftwhack_bench PRIVATE
  bench/BenchMain.cpp
  bench/DisplayBench.cpp
  bench/EngineFrameBench.cpp
  bench/FlightsBench.cpp
  bench/GameBench.cpp
  bench/GameDisplayBench.cpp
  bench/RulesBench.cpp
  bench/StoresBench.cpp
  bench/TickProviderBench.cpp
  bench/WholeGameBench.cpp
)

# bench/model/
target_sources(loftwhack_bench PRIVATE
  bench/model/GameStateBench.cpp
)

# bench/sound/
target_sources(loftwhack_bench PRIVATE
  bench/sound/SoundBench.cpp
)

# tests/support/: the test runtime, which the game's benchmarks run on
target_sources(loftwhack_bench PRIVATE
  tests/support/TestRuntime.cpp
)
