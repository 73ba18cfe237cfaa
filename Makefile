# The game's set-up and everyday commands. Each target installs what it needs first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: deps build play demo test test-asan fuzz soak bench bench-frame screenshots format

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

play: build
	./build/tools/dukkan

demo: build
	@scripts/demo-day build/tools/dukkan

test: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUKKAN_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS on its seed corpus; see docs/fuzzing.md.
fuzz:
	@scripts/install-deps --fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DDUKKAN_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	tests/fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The crash-consistency harness at length: 100 kills of the game on one data folder, then one
# summary line; SEED=N plays another run.
SEED ?= 1
soak: build
	@./build/tests/reliability/dukkan_crash_harness --game build/tools/dukkan --kills 100 --seed $(SEED)

bench: build
	./build/bench/dukkan_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# A private X server when there is no display (Mesa's software OpenGL draws either way).
bench-frame: build
	@if [ -n "$$DISPLAY" ]; then ./build/bench/frame/dukkan_frame_bench; \
	else xvfb-run -a -s "-screen 0 1280x720x24 -noreset" ./build/bench/frame/dukkan_frame_bench; fi

# The README gallery (docs/screenshots/), which the window tests compare the look with.
screenshots: build
	@scripts/screenshots

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
