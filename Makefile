# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
APP_ARGS ?=

.PHONY: deps build build-sanitize run test test-sanitize test-screens bench clean

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)

run: build
	@bash tools/run-local.sh build/default $(APP_ARGS)

test: build
	@ctest --preset default

# The screen table on all three phone sizes; `make test` runs the middle one.
test-screens: build
	@ctest --preset screens

test-sanitize: build-sanitize
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize

bench: build
	@./build/default/bench/quorvia_bench
	@./build/default/bench/quorvia_draw_bench

clean:
	@rm -rf build
