# The two everyday commands: `make run` and `make test`. Both install the
# Debian packages a fresh machine lacks when run as root.

SHELL := /bin/bash
BUILD_PACKAGES := cmake ninja-build g++ clang libgtest-dev pkg-config
TEST_PACKAGES := libvterm-dev

.PHONY: run build test test-clang test-asan fuzz bench deps-build deps-test clean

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

deps-build:
	@./tools/ensure-packages $(BUILD_PACKAGES)

deps-test: deps-build
	@./tools/ensure-packages $(TEST_PACKAGES)

clean:
	rm -rf build
