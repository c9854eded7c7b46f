/*
 * Holds the screen texts as compile-time string views and checks the widths of several of them
 * during compilation. Cells counts code points rather than bytes, so a Polish letter of two bytes
 * takes one cell. An edit that changes the width of a checked title, prompt or notice stops the
 * build.
 */
#pragma once

// The texts of the screens the benchmark walks through, in UTF-8 as the
// terminal shows them: one code point a cell.

#include <cstddef>
#include <string_view>

#include "maker_texts.h"

namespace bench::texts {

// Cells a UTF-8 text takes on the screen.
constexpr int Cells(std::string_view utf8) {
  int cells = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped: ł is 0xC5 0x82, which mask to 0xC0
  // and 0x80, so it counts once. The result is a width only for characters that fill one cell
  // each.
  for (const char c : utf8) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return cells;
}

inline constexpr std::string_view kMainTitle =
    "  Tarvilon                                                               v1.0 ";
inline constexpr std::string_view kAntennaTitle =
    "  Przeliczanie kanałów antenowych C                                      v1.0 ";
inline constexpr std::string_view kVhfTitle =
    "  Przeliczanie kanałów antenowych z zakresu 1-12                        v1.0 ";

// Ends at the opening bracket, while the entry texts begin with the closing one, so the choice
// between them can be written separately.
inline constexpr std::string_view kEntryOpen = "        (";
inline constexpr std::string_view kCableEntry = ") - kanały kablowe (s1-s20)";
inline constexpr std::string_view kAntennaEntry = ") - kanały antenowe (1-12, 21-69)";
inline constexpr std::string_view kExitEntry = ") - wyjście z programu";
inline constexpr std::string_view kVhfEntry = ") - kanały z zakresu 1-12";
inline constexpr std::string_view kUhfEntry = ") - kanały z zakresu 21-69";
inline constexpr std::string_view kChoicePrompt = "  Twój wybór ?";

// The trailing space is part of the 63 cells checked below.
inline constexpr std::string_view kChannelPrompt = "        Podaj kanał, który chcesz przeliczyć na częstoliwość : ";
inline constexpr std::string_view kNoSuchChannel = "        Nie ma takiego kanału!";
inline constexpr std::string_view kAntennaResultLead = "        Kanałowi C";
inline constexpr std::string_view kResultMiddle = "odpowiada częstotliwość";
inline constexpr std::string_view kResultUnit = "MHz";
inline constexpr std::string_view kPressAnyKey = "  Naciśnij dowolny klawisz aby kontynuować...";

inline constexpr std::string_view kMakerNotice = BENCH_MAKER_NOTICE;
inline constexpr std::string_view kMakerNoticeWithAddress = BENCH_MAKER_NOTICE_WITH_ADDRESS;

static_assert(Cells(kMainTitle) == 78 && Cells(kAntennaTitle) == 78 && Cells(kVhfTitle) == 77);
static_assert(Cells(kChannelPrompt) == 63 && Cells(kNoSuchChannel) == 30 && Cells(kPressAnyKey) == 45);
static_assert(Cells(kMakerNotice) == 78 && Cells(kMakerNoticeWithAddress) == 77);

}  // namespace bench::texts
