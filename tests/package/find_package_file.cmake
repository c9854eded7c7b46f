# Sets PACKAGE_FILE to the one package of VERSION in PACKAGE_DIR, or stops.
file(GLOB package_files "${PACKAGE_DIR}/tarvilon_${VERSION}_*.deb")
list(LENGTH package_files count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one tarvilon_${VERSION}_*.deb in ${PACKAGE_DIR}, found ${count}: build it with make package")
endif()
list(GET package_files 0 PACKAGE_FILE)
