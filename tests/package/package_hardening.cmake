# The packaged program is hardened as Debian's own packages are: position
# independent, relocations read-only and bound at load, the stack protector
# and the checked (_FORTIFY_SOURCE) forms of the C library's functions.
include(${CMAKE_CURRENT_LIST_DIR}/find_package_file.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/readelf_packaged_program.cmake)
find_program(READELF readelf)
if(NOT READELF)
  # ctest counts this message as a skip.
  message("readelf is not installed: the program's hardening is not checked")
  return()
endif()
readelf_packaged_program(report hardening --file-header --dynamic --program-headers --dyn-syms)

set(missing "")
foreach(what_and_pattern
        "position independent (PIE)=Type: +DYN"
        "read-only relocations (RELRO)=GNU_RELRO"
        "binding at load (BIND_NOW)=FLAGS[^\n]*(BIND_NOW|NOW)"
        "the stack protector=__stack_chk_fail"
        "checked C library functions (_FORTIFY_SOURCE)=__[a-z_]+_chk")
  string(FIND "${what_and_pattern}" "=" at)
  string(SUBSTRING "${what_and_pattern}" 0 ${at} what)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${what_and_pattern}" ${at} -1 pattern)
  if(NOT report MATCHES "${pattern}")
    list(APPEND missing "${what}")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" ", " missing "${missing}")
  message(FATAL_ERROR "the packaged program lacks: ${missing}")
endif()
message("hardened: PIE, RELRO, BIND_NOW, stack protector, _FORTIFY_SOURCE")
