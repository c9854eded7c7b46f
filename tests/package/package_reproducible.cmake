# Builds the package a second time from a copy of the same source tree in
# another folder and compares the two .deb files byte for byte: nothing of the
# build's time or place may reach the package.
#   -DPACKAGE_DIR=... -DVERSION=... -DWORK_DIR=... -DSOURCE_DIR=... -DBUILD_DIR=...
include(${CMAKE_CURRENT_LIST_DIR}/find_package_file.cmake)
set(first_package "${PACKAGE_FILE}")

# The tree as it was built: the files git tracks or would (with their changes not yet
# committed), or the whole tree but its build folder outside git.
set(copy "${WORK_DIR}/reproduce/source")
file(REMOVE_RECURSE "${WORK_DIR}/reproduce")
execute_process(COMMAND git -c core.quotePath=off -C "${SOURCE_DIR}" ls-files --cached --others --exclude-standard
                OUTPUT_VARIABLE tracked RESULT_VARIABLE status ERROR_QUIET)
if(status EQUAL 0 AND NOT tracked STREQUAL "")
  string(REPLACE ";" "\\;" tracked "${tracked}")
  string(REPLACE "\n" ";" tracked "${tracked}")
  foreach(file IN LISTS tracked)
    if(NOT file STREQUAL "" AND EXISTS "${SOURCE_DIR}/${file}")
      get_filename_component(folder "${copy}/${file}" DIRECTORY)
      file(COPY "${SOURCE_DIR}/${file}" DESTINATION "${folder}")
    endif()
  endforeach()
else()
  file(COPY "${SOURCE_DIR}/" DESTINATION "${copy}" PATTERN "build" EXCLUDE PATTERN ".git" EXCLUDE)
endif()

# The same settings as the first build: the release preset and the maker
# settings it was configured with.
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" cache_lines ENCODING UTF-8 REGEX "^TARVILON_[A-Z_]+:(STRING|BOOL)=")
set(settings_script "${WORK_DIR}/reproduce/settings.cmake")
file(WRITE "${settings_script}" "")
foreach(line IN LISTS cache_lines)
  string(REGEX MATCH "^([A-Z_]+):([A-Z]+)=(.*)$" matched "${line}")
  set(name "${CMAKE_MATCH_1}")
  set(type "${CMAKE_MATCH_2}")
  set(value "${CMAKE_MATCH_3}")
  # The cache quotes a value that starts or ends with a blank.
  if(value MATCHES "^'(.*)'$")
    set(value "${CMAKE_MATCH_1}")
  endif()
  file(APPEND "${settings_script}" "set(${name} [==[${value}]==] CACHE ${type} \"\")\n")
endforeach()
# The first package's date: the commit time cpack took for it.
include("${BUILD_DIR}/PackageDate.cmake")

set(second_build "${copy}/build/release")
foreach(step "-C;${settings_script};--preset;release" "--build;--preset;release")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} WORKING_DIRECTORY "${copy}"
                  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the second build failed (cmake ${step}):\n${log}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} WORKING_DIRECTORY "${second_build}"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed on the second build:\n${log}")
endif()
set(PACKAGE_DIR "${second_build}/packages")
include(${CMAKE_CURRENT_LIST_DIR}/find_package_file.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${first_package}" "${PACKAGE_FILE}" RESULT_VARIABLE differ)
if(differ)
  # Where they differ, for the reader: each archive's members and their times.
  foreach(deb "${first_package}" "${PACKAGE_FILE}")
    execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE listing ERROR_QUIET)
    message("${deb}:\n${listing}")
  endforeach()
  message(FATAL_ERROR "two builds of one source tree gave packages of different bytes")
endif()
file(SHA256 "${first_package}" digest)
message("both builds gave ${digest}")
file(REMOVE_RECURSE "${WORK_DIR}/reproduce")
