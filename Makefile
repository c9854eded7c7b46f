# The two everyday commands: `make run` and `make test`. Both install the
# Debian packages a fresh machine lacks when run as root.

SHELL := /bin/bash
BUILD_PACKAGES := cmake ninja-build g++ clang libgtest-dev pkg-config
TEST_PACKAGES := libvterm-dev
# libclang-rt-14-dev holds the libFuzzer runtime clang++ links the fuzz targets with.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# The tests and the fuzzers check the software working precision (MPFR) too;
# off x86 the program itself computes in it.
TEST_PACKAGES += libmpfr-dev
FUZZ_PACKAGES += libmpfr-dev
ifeq ($(filter x86_64 i386 i486 i586 i686,$(shell uname -m)),)
BUILD_PACKAGES += libmpfr-dev
endif
# The cross build for arm64: compiler, emulator and the arm64 libraries.
ARM64_PACKAGES := cmake ninja-build g++-aarch64-linux-gnu qemu-user \
  libgtest-dev:arm64 libmpfr-dev:arm64 libncurses-dev:arm64

.PHONY: run build test test-clang test-asan fuzz bench deps-build deps-test deps-fuzz clean
.PHONY: test-software test-arm64 deps-arm64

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

# The whole suite again, the program computing in the software working
# precision (MPFR) as it does on processors without the x87 format.
test-software: deps-test
	cmake --preset software
	cmake --build --preset software
	ctest --preset software

# The program and its unit tests cross-built for arm64 and the unit tests run
# under qemu user emulation (the end-to-end tests need the build machine's
# terminal emulator and stay with the native suites).
test-arm64: deps-arm64
	cmake --preset arm64
	cmake --build --preset arm64
	ctest --preset arm64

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

deps-arm64:
	@./tools/ensure-packages $(ARM64_PACKAGES)

clean:
	rm -rf build
