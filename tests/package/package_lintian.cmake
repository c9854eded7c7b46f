# Runs lintian on the Debian package: it must report no error. Its warnings
# are shown in the test's output.
include(${CMAKE_CURRENT_LIST_DIR}/find_package_file.cmake)
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  # ctest counts this message as a skip.
  message("lintian is not installed: the package is not checked by it")
  return()
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error --display-info "${PACKAGE_FILE}"
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
message("${report}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian reports errors on ${PACKAGE_FILE}")
endif()
