# The two commands that do all the set-up: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test bench asan clean web web-packages serve-web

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

# The browser build: blockyard.js, .wasm and .data with our page, in build-web, each with a .gz and .br
# copy beside it; serve-web shows it on http://127.0.0.1:8080 (PORT=...).
WEB_BUILD ?= build-web
web: web-packages
	@scripts/install-deps build web
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS) --target blockyard nav-cases
	@cp web/index.html web/nav-cases.html web/start.js web/navigation.js $(WEB_BUILD)/
	@cp web/node_modules/@recast-navigation/core/dist/index.mjs $(WEB_BUILD)/recast-core.js
	@cp web/node_modules/@recast-navigation/generators/dist/index.mjs $(WEB_BUILD)/recast-generators.js
	@cp web/node_modules/@recast-navigation/wasm/dist/recast-navigation.wasm.js \
	  web/node_modules/@recast-navigation/wasm/dist/recast-navigation.wasm.wasm $(WEB_BUILD)/
	@node web/precompress.mjs $(WEB_BUILD)

# Recast and Detour for the browser, from npm at the versions web/package-lock.json pins (again only when
# the lock file changed since the last install).
web-packages:
	@cd web && if ! cmp -s package-lock.json node_modules/.installed-lock 2>/dev/null; then \
	  npm ci --no-audit --no-fund && cp package-lock.json node_modules/.installed-lock; fi

serve-web: web
	@node web/serve.mjs $(WEB_BUILD)

clean:
	rm -rf build build-asan build-web
