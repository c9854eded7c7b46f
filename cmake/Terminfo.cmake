# The ncurses terminfo library: its header for the declarations, and the name
# the program loads it by. The program does not link it (see
# console/host/terminal_capabilities.cpp), so that a start which shows no
# screen neither maps nor relocates it; the name is the SONAME of the library
# found here, read from its dynamic section, which is the name the target
# system's loader finds it by. Sets TARVILON_TINFO_SONAME and
# TARVILON_TINFO_PACKAGE, the Debian package that ships that name.
find_path(TINFO_INCLUDE_DIR term.h REQUIRED)
find_library(TINFO_LIBRARY NAMES tinfo REQUIRED)

if(CMAKE_OBJDUMP)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${TINFO_LIBRARY}" OUTPUT_VARIABLE tarvilon_tinfo_headers
                  RESULT_VARIABLE tarvilon_tinfo_result ERROR_QUIET)
elseif(CMAKE_READELF)
  execute_process(COMMAND ${CMAKE_READELF} -d "${TINFO_LIBRARY}" OUTPUT_VARIABLE tarvilon_tinfo_headers
                  RESULT_VARIABLE tarvilon_tinfo_result ERROR_QUIET)
else()
  message(FATAL_ERROR "Neither objdump nor readelf was found to read the SONAME of ${TINFO_LIBRARY}")
endif()
# objdump -p: "  SONAME   libtinfo.so.6"; readelf -d: "(SONAME)  Library soname: [libtinfo.so.6]".
if(tarvilon_tinfo_headers MATCHES "Library soname: \\[([^]]+)\\]")
  set(TARVILON_TINFO_SONAME "${CMAKE_MATCH_1}")
elseif(tarvilon_tinfo_headers MATCHES "SONAME[ \t]+([^ \t\n]+)\n")
  set(TARVILON_TINFO_SONAME "${CMAKE_MATCH_1}")
else()
  message(FATAL_ERROR "No SONAME in ${TINFO_LIBRARY} (is it a linker script?); status ${tarvilon_tinfo_result}")
endif()

# Debian names a library's package after its SONAME: libtinfo.so.6 is in
# libtinfo6, a name ending in a digit takes a hyphen (libfoo2.so.1: libfoo2-1).
if(TARVILON_TINFO_SONAME MATCHES "^(lib.*)\\.so\\.([0-9]+)$")
  set(tarvilon_tinfo_stem "${CMAKE_MATCH_1}")
  set(tarvilon_tinfo_major "${CMAKE_MATCH_2}")
  if(tarvilon_tinfo_stem MATCHES "[0-9]$")
    set(TARVILON_TINFO_PACKAGE "${tarvilon_tinfo_stem}-${tarvilon_tinfo_major}")
  else()
    set(TARVILON_TINFO_PACKAGE "${tarvilon_tinfo_stem}${tarvilon_tinfo_major}")
  endif()
else()
  message(FATAL_ERROR "The terminfo library's SONAME ${TARVILON_TINFO_SONAME} names no Debian package")
endif()
message(STATUS "The terminfo library: ${TARVILON_TINFO_SONAME}, in ${TARVILON_TINFO_PACKAGE}")
