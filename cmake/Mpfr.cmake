# MPFR (Debian's libmpfr-dev) as the imported target Mpfr::mpfr, for the
# software working precision. Found through the compiler's own search paths,
# so a cross build finds the target architecture's copy.
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
find_library(GMP_LIBRARY gmp)
if(NOT MPFR_INCLUDE_DIR OR NOT MPFR_LIBRARY OR NOT GMP_LIBRARY)
  message(FATAL_ERROR "The software working precision needs MPFR: install libmpfr-dev")
endif()
add_library(Mpfr::mpfr INTERFACE IMPORTED)
target_include_directories(Mpfr::mpfr INTERFACE ${MPFR_INCLUDE_DIR})
target_link_libraries(Mpfr::mpfr INTERFACE ${MPFR_LIBRARY} ${GMP_LIBRARY})
