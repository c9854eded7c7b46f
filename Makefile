# The two everyday commands: `make run` and `make test`. Both install the
# Debian packages a fresh machine lacks when run as root.

SHELL := /bin/bash
BUILD_PACKAGES := cmake ninja-build g++ clang libgtest-dev pkg-config libncurses-dev
TEST_PACKAGES := libvterm-dev screen
# libclang-rt-14-dev holds the libFuzzer runtime clang++ links the fuzz targets with.
FUZZ_PACKAGES := clang libclang-rt-14-dev

.PHONY: run build test test-clang test-asan fuzz bench deps-build deps-test deps-fuzz clean

run: build
	./build/release/app/tarvilon

build: deps-build
	cmake --preset release >/dev/null
	cmake --build --preset release

test: deps-test
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev

# The same suite built by clang++, so both compilers stay warning-free and green.
test-clang: deps-test
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps-test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Every libFuzzer target for FUZZ_SECONDS seconds (default 20) each.
fuzz: deps-fuzz
	./tools/run-fuzzers

# The benchmark of the release program beside a minimal reference (bench/);
# it prints its table and exits 0 whether the goals are met or not.
bench: deps-test
	cmake --preset bench >/dev/null
	cmake --build --preset bench --target tarvilon_bench
	./build/bench/bench/tarvilon_bench

deps-build:
	@./tools/ensure-packages $(BUILD_PACKAGES)

deps-test: deps-build
	@./tools/ensure-packages $(TEST_PACKAGES)

deps-fuzz: deps-build
	@./tools/ensure-packages $(FUZZ_PACKAGES)

clean:
	rm -rf build
