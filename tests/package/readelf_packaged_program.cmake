# readelf_packaged_program(<out> <folder> <readelf options>...): unpacks the
# package into WORK_DIR/<folder> and sets <out> to what readelf (READELF)
# says of the program there; stops the check if either fails.
function(readelf_packaged_program out folder)
  set(unpacked "${WORK_DIR}/${folder}")
  file(REMOVE_RECURSE "${unpacked}")
  execute_process(COMMAND dpkg-deb -x "${PACKAGE_FILE}" "${unpacked}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${PACKAGE_FILE}")
  endif()
  execute_process(COMMAND ${READELF} -W ${ARGN} "${unpacked}/usr/bin/tarvilon" OUTPUT_VARIABLE report
                  RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${unpacked}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read the packaged program")
  endif()
  set(${out} "${report}" PARENT_SCOPE)
endfunction()
