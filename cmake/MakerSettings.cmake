# The maker's notice bars and web address are chosen when the program is built.
set(TARVILON_MAKER_WEB_ADDRESS "www.tarvilon.example" CACHE STRING
    "The maker's web address, shown on the farewell screen")
set(TARVILON_MAKER_NOTICE
    "  Tarvilon - przelicznik kanałów telewizyjnych             (c) 2026 Tarvilon  " CACHE STRING
    "The maker's notice bar: exactly 78 characters")
set(TARVILON_MAKER_NOTICE_WITH_ADDRESS
    "  Tarvilon - przelicznik kanałów TV                    www.tarvilon.example  " CACHE STRING
    "The maker's notice bar of the main menu, with the web address: exactly 77 characters")

include(${CMAKE_CURRENT_LIST_DIR}/MakerText.cmake)

find_program(TARVILON_ICONV iconv)
if(TARVILON_ICONV)
  set(work "${CMAKE_BINARY_DIR}/maker-check")
  tarvilon_check_maker_text(TARVILON_MAKER_NOTICE "${TARVILON_MAKER_NOTICE}" 78 "${work}")
  tarvilon_check_maker_text(TARVILON_MAKER_NOTICE_WITH_ADDRESS "${TARVILON_MAKER_NOTICE_WITH_ADDRESS}" 77 "${work}")
  tarvilon_check_maker_text(TARVILON_MAKER_WEB_ADDRESS "${TARVILON_MAKER_WEB_ADDRESS}" -1 "${work}")
else()
  message(STATUS "iconv not found: the maker texts are checked when the catalogue compiles")
endif()
