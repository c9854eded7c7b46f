# Compresses one file as Debian wants its manual pages and changelogs: best
# compression, no name and no time stamp inside, so builds are reproducible.
#   cmake -DGZIP=... -DINPUT=... -DOUTPUT=... -P Gzip.cmake
execute_process(COMMAND "${GZIP}" -9nc "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
