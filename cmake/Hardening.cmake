# The release program hardened as Debian hardens its own packages: the flags
# dpkg-buildflags gives for hardening=+all (stack protector, _FORTIFY_SOURCE,
# format checks, read-only relocations bound at load), and stack-clash and
# control-flow protection wherever the compiler has them, which older dpkg
# releases do not yet ask for. Without dpkg-buildflags the same list is used.
# Only the Release configuration: _FORTIFY_SOURCE needs an optimised build, and
# the test builds have sanitizers of their own.
include(CheckCXXCompilerFlag)
option(TARVILON_HARDENING "Harden the Release build as Debian hardens its packages" ON)
if(NOT TARVILON_HARDENING)
  return()
endif()

set(tarvilon_hardening_compile -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2)
set(tarvilon_hardening_link LINKER:-z,relro LINKER:-z,now)
find_program(TARVILON_DPKG_BUILDFLAGS dpkg-buildflags)
if(TARVILON_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING)
  set(dpkg_flags "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all" ${TARVILON_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(APPEND dpkg_flags ${flags})
    endif()
  endforeach()
  # Only the hardening: optimisation, debug information and the build path
  # are the build type's and the project's own business.
  set(tarvilon_hardening_compile "")
  set(tarvilon_hardening_link "")
  foreach(flag IN LISTS dpkg_flags)
    if(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|mbranch-protection|D_FORTIFY_SOURCE|U_FORTIFY_SOURCE|Wformat|Werror=format-security)")
      list(APPEND tarvilon_hardening_compile ${flag})
    elseif(flag MATCHES "^-Wl,(-z,.*)$")
      list(APPEND tarvilon_hardening_link LINKER:${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES tarvilon_hardening_compile)
endif()
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TARVILON_HAS${flag}" has_flag)
  if(NOT flag IN_LIST tarvilon_hardening_compile)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      list(APPEND tarvilon_hardening_compile ${flag})
    endif()
  endif()
endforeach()
message(STATUS "Hardening of the release build: ${tarvilon_hardening_compile} ${tarvilon_hardening_link}")
add_compile_options("$<$<CONFIG:Release>:${tarvilon_hardening_compile}>")
add_link_options("$<$<CONFIG:Release>:${tarvilon_hardening_link}>")
