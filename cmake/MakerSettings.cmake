# The maker's notice bars and web address are chosen when the program is built.
set(TARVILON_MAKER_WEB_ADDRESS "www.tarvilon.example" CACHE STRING
    "The maker's web address, shown on the farewell screen")
set(TARVILON_MAKER_NOTICE
    "  Tarvilon - przelicznik kanałów telewizyjnych             (c) 2026 Tarvilon  " CACHE STRING
    "The maker's notice bar: exactly 78 characters")
set(TARVILON_MAKER_NOTICE_WITH_ADDRESS
    "  Tarvilon - przelicznik kanałów TV                    www.tarvilon.example  " CACHE STRING
    "The maker's notice bar of the main menu, with the web address: exactly 77 characters")

# Counts the characters of a UTF-8 text in code page 852 and refuses texts the
# code page cannot show, so a wrong bar is caught before anything compiles.
function(tarvilon_check_maker_text variable expected_length)
  set(text "${${variable}}")
  set(work "${CMAKE_BINARY_DIR}/maker-check")
  file(MAKE_DIRECTORY "${work}")
  file(WRITE "${work}/${variable}.utf8" "${text}")
  execute_process(
    COMMAND iconv -f UTF-8 -t CP852 "${work}/${variable}.utf8"
    OUTPUT_FILE "${work}/${variable}.cp852"
    RESULT_VARIABLE status
    ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${variable} holds a character that code page 852 lacks: \"${text}\"")
  endif()
  file(SIZE "${work}/${variable}.cp852" length)
  if(expected_length GREATER_EQUAL 0 AND NOT length EQUAL expected_length)
    message(FATAL_ERROR "${variable} must be exactly ${expected_length} characters, it has ${length}: \"${text}\"")
  endif()
  foreach(c IN ITEMS "\"" "\\")
    string(FIND "${text}" "${c}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${variable} must not hold the character ${c}")
    endif()
  endforeach()
endfunction()

find_program(TARVILON_ICONV iconv)
if(TARVILON_ICONV)
  tarvilon_check_maker_text(TARVILON_MAKER_NOTICE 78)
  tarvilon_check_maker_text(TARVILON_MAKER_NOTICE_WITH_ADDRESS 77)
  tarvilon_check_maker_text(TARVILON_MAKER_WEB_ADDRESS -1)
else()
  message(STATUS "iconv not found: the maker texts are checked when the catalogue compiles")
endif()
