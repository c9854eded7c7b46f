# Cross build for s390x, Debian's big-endian release architecture, with
# Debian's cross compiler. Its libraries (GoogleTest, MPFR, ncurses and the
# C and C++ runtimes they run on) come from the sysroot that
# tools/make-s390x-sysroot unpacks in build/s390x-sysroot; the compiler's own
# C library and C++ headers come first, the sysroot's folders after them.
# Built programs run under qemu user emulation on the sysroot's runtime,
# which also lets the test discovery and ctest run them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
get_filename_component(tarvilon_s390x_sysroot "${CMAKE_CURRENT_LIST_DIR}/../build/s390x-sysroot" ABSOLUTE)
if(NOT EXISTS "${tarvilon_s390x_sysroot}/usr/include/gtest/gtest.h")
  message(FATAL_ERROR "No s390x sysroot in ${tarvilon_s390x_sysroot}: run tools/make-s390x-sysroot")
endif()
set(CMAKE_SYSROOT "${tarvilon_s390x_sysroot}")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L "${tarvilon_s390x_sysroot}")

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH "${tarvilon_s390x_sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
