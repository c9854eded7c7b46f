# Counts the characters of a UTF-8 text in code page 852 and refuses texts the
# code page cannot show, so a wrong bar is caught before anything compiles.
# Usable from a project (include) and on its own:
#   MAKER_TEXT=... cmake -DNAME=... -DLENGTH=78 -DWORK_DIR=... -P MakerText.cmake
# (the text comes through the environment: the command line trims blanks).
function(tarvilon_check_maker_text name text expected_length work_dir)
  file(MAKE_DIRECTORY "${work_dir}")
  file(WRITE "${work_dir}/${name}.utf8" "${text}")
  execute_process(
    COMMAND iconv -f UTF-8 -t CP852 "${work_dir}/${name}.utf8"
    OUTPUT_FILE "${work_dir}/${name}.cp852"
    RESULT_VARIABLE status
    ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} holds a character that code page 852 lacks: \"${text}\"")
  endif()
  file(SIZE "${work_dir}/${name}.cp852" length)
  if(expected_length GREATER_EQUAL 0 AND NOT length EQUAL expected_length)
    message(FATAL_ERROR "${name} must be exactly ${expected_length} characters, it has ${length}: \"${text}\"")
  endif()
  string(REGEX MATCH "[\"\\\\\n\r\t]" bad "${text}")
  if(NOT bad STREQUAL "")
    message(FATAL_ERROR "${name} must not hold quotes, backslashes, tabs or line breaks: \"${text}\"")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED NAME)
  tarvilon_check_maker_text("${NAME}" "$ENV{MAKER_TEXT}" "${LENGTH}" "${WORK_DIR}")
endif()
