# The two commands of the README: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
# The order of the one-process test pass: a new one each time, printed, so
# `make test SHUFFLE_SEED=<it>` repeats it.
ifeq ($(origin SHUFFLE_SEED), undefined)
SHUFFLE_SEED := $(shell expr $$(od -An -N2 -tu2 /dev/urandom) + 1)
endif

ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps build run test check-layers test-plain test-asan bench gallery clean

deps:
	@bash scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The game alone, without the tests.
run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target loftwhack
	./$(BUILD)/loftwhack

# What test-asan and test-plain do, with the one-process passes run beside
# the other steps instead of after them.
test: deps
	$(MAKE) --no-print-directory check-layers
	BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) JOBS=$(JOBS) SHUFFLE_SEED=$(SHUFFLE_SEED) \
	  CMAKE_FLAGS="$(CMAKE_FLAGS)" ASAN_ENV="$(ASAN_ENV)" bash scripts/run-tests

check-layers:
	@bash scripts/check-layers

# Every test in a process of its own, then all of them in one process in a
# shuffled order.
test-plain: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@echo "All tests in one process, shuffled with seed $(SHUFFLE_SEED):"
	./$(BUILD)/loftwhack_tests --gtest_shuffle --gtest_random_seed=$(SHUFFLE_SEED) --gtest_brief=1

test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLOFTWHACK_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)
	@echo "All tests in one process under ASan, shuffled with seed $(SHUFFLE_SEED):"
	$(ASAN_ENV) ./$(ASAN_BUILD)/loftwhack_tests --gtest_shuffle --gtest_random_seed=$(SHUFFLE_SEED) --gtest_brief=1

# The display build and the whole games run in processes of their own, so
# the resident memory they report is theirs and not what the other benchmarks
# left behind.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DLOFTWHACK_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target loftwhack_bench
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$(BENCH_BUILD)/loftwhack_bench --benchmark_filter=DisplayBuild1080p
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$(BENCH_BUILD)/loftwhack_bench --benchmark_filter=WholeGames1080p
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$(BENCH_BUILD)/loftwhack_bench --benchmark_filter='-(DisplayBuild1080p|WholeGames1080p)'

gallery: build
	cmake --build $(BUILD) --target gallery

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
