# The two everyday commands: `make run` and `make test`. Both install the
# Debian packages a fresh machine lacks when run as root.

SHELL := /bin/bash
BUILD_PACKAGES := cmake ninja-build g++ clang libgtest-dev pkg-config
TEST_PACKAGES := libvterm-dev
# libclang-rt-14-dev holds the libFuzzer runtime clang++ links the fuzz targets with.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# dpkg-shlibdeps (dpkg-dev) and file find the package's dependencies for CPack.
PACKAGE_PACKAGES := dpkg-dev file lintian

.PHONY: run build test test-clang test-asan fuzz bench package deps-build deps-test deps-fuzz deps-package clean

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

# The Debian package of the release program, in build/release/packages/,
# then its checks: contents, --version of the unpacked program, lintian.
package: build deps-package
	cd build/release && cpack
	ctest --preset package

deps-build:
	@./tools/ensure-packages $(BUILD_PACKAGES)

deps-test: deps-build
	@./tools/ensure-packages $(TEST_PACKAGES)

deps-fuzz: deps-build
	@./tools/ensure-packages $(FUZZ_PACKAGES)

deps-package: deps-build
	@./tools/ensure-packages $(PACKAGE_PACKAGES)

clean:
	rm -rf build
