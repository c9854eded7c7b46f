# The packaged program's code is laid out for a lean start: the code the
# screens run comes first in the code segment and ends inside its first 64 KiB,
# and the segments start on 64 KiB boundaries, so a start maps one 64 KiB
# window of code. Fails when the list of that code is no longer linked in or
# the code has outgrown the window (then run tools/make-screens-order, or make
# the code smaller).
include(${CMAKE_CURRENT_LIST_DIR}/find_package_file.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/readelf_packaged_program.cmake)
find_program(READELF readelf)
if(NOT READELF)
  # ctest counts this message as a skip.
  message("readelf is not installed: the program's layout is not checked")
  return()
endif()
readelf_packaged_program(report layout --section-headers --program-headers)

set(window 65536)
# LOAD  offset  vaddr  paddr  filesz  memsz  flags  align: the executable one.
if(NOT report MATCHES "LOAD +0x[0-9a-f]+ +0x([0-9a-f]+) +0x[0-9a-f]+ +0x[0-9a-f]+ +0x[0-9a-f]+ +R E +0x([0-9a-f]+)")
  message(FATAL_ERROR "no executable segment in the packaged program:\n${report}")
endif()
math(EXPR code_start "0x${CMAKE_MATCH_1}")
math(EXPR code_align "0x${CMAKE_MATCH_2}")
math(EXPR code_offset "${code_start} % ${window}")
if(code_align LESS window OR NOT code_offset EQUAL 0)
  message(FATAL_ERROR "the code segment starts at ${code_start}, aligned to ${code_align}: not on a 64 KiB boundary")
endif()
# [Nr] Name  Type  Address  Off  Size ...
if(NOT report MATCHES "\\.text\\.screens +PROGBITS +([0-9a-f]+) +[0-9a-f]+ +([0-9a-f]+)")
  message(FATAL_ERROR "the packaged program has no .text.screens section: the screens' code is not placed first")
endif()
math(EXPR screens_start "0x${CMAKE_MATCH_1}")
math(EXPR screens_size "0x${CMAKE_MATCH_2}")
math(EXPR screens_end "${screens_start} + ${screens_size} - ${code_start}")
if(screens_end GREATER window)
  message(FATAL_ERROR "the screens' code (${screens_size} bytes) ends ${screens_end} bytes into the code segment: "
                      "more than one 64 KiB window")
endif()
math(EXPR spare "${window} - ${screens_end}")
message("the screens' code: ${screens_size} bytes, first in the code segment, ${spare} bytes to spare in its window")
