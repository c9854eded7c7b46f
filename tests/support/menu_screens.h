#pragma once

// The menus and the farewell as the rows a person sees. One statement for the
// unit tests, the end-to-end tests and the benchmark, whose reference program
// draws its main menu from these rows. The maker's texts are settings of the
// build, so each caller passes the ones its program was built with.

#include <string>
#include <string_view>

#include "screen_rows.h"

namespace testing_support {

inline ScreenRows MainMenuRows(std::string_view notice_with_address) {
  return {
      {3, "  Tarvilon                                                               v1.0 ",
       "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY"},
      {6, "        (s) - kanały kablowe (s1-s20)", "gggggggggWggggggggggggggggggggggggggg"},
      {8, "        (c) - kanały antenowe (1-12, 21-69)", "gggggggggWggggggggggggggggggggggggggggggggg"},
      {10, "        (x) - wyjście z programu", "gggggggggWgggggggggggggggggggggg"},
      {18, "  Twój wybór ?", "gggggggggggggg"},
      {23, std::string(notice_with_address), Painted('Y', notice_with_address)},
  };
}

inline ScreenRows AntennaMenuRows(std::string_view notice) {
  return {
      {3, "  Przeliczanie kanałów antenowych C                                      v1.0 ",
       "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY"},
      {6, "        (1) - kanały z zakresu 1-12", "gggggggggWggggggggggggggggggggggggg"},
      {8, "        (2) - kanały z zakresu 21-69", "gggggggggWgggggggggggggggggggggggggg"},
      {18, "  Twój wybór ?", "gggggggggggggg"},
      {23, std::string(notice), Painted('Y', notice)},
  };
}

inline ScreenRows FarewellRows(std::string_view web_address) {
  const std::string visit = "Zapraszam na stronę " + std::string(web_address);
  return {
      {2, "Dziękuje za używanie programu.", "gggggggggggggggggggggggggggggg"},
      {3, "Mamy nadzieję, że był przydatny.", "gggggggggggggggggggggggggggggggg"},
      {5, visit, Painted('g', visit)},
  };
}

}  // namespace testing_support
