# The two commands that do all the set-up: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test bench asan clean web serve-web

deps:
	@scripts/install-deps build desktop test

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# A window when a display exists, otherwise a headless autoplay run that prints its progress.
play: build
	@scripts/play $(BUILD)/app/blockyard

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

asan:
	@$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DBLOCKYARD_SANITIZE=ON -DBLOCKYARD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

clean:
	rm -rf build build-asan build-web
