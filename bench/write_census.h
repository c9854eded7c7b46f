#pragma once

#include <vterm.h>

#include <array>
#include <memory>
#include <string_view>

namespace bench {

// Tells, from the bytes a program sent, how many cells it wrote and how many
// of those it wrote again exactly as they already were: a second emulator is
// fed the same output and watched glyph by glyph and erasure by erasure.
// Feed it everything from the program's start, in order.
class WriteCensus {
 public:
  struct Counts {
    int glyphs = 0;            // cells written with a glyph (a blank too)
    int glyphs_unchanged = 0;  // of those, cells that looked the same before
    int erased = 0;            // cells blanked by an erasing sequence
    int erased_unchanged = 0;  // of those, cells that were such a blank already
  };

  WriteCensus();

  // The counts for these bytes alone.
  Counts Feed(std::string_view bytes);

 private:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  struct Written {
    char32_t glyph = U' ';
    int foreground = kDefaultColour;
    int background = kDefaultColour;
  };
  static constexpr int kDefaultColour = -1;

  static int OnPutGlyph(VTermGlyphInfo* info, VTermPos position, void* user);
  static int OnErase(VTermRect rect, int selective, void* user);
  static int OnMoveRect(VTermRect destination, VTermRect source, void* user);

  int PenColour(VTermAttr which) const;
  Written& At(int row, int column) { return cells_[static_cast<std::size_t>(row * kColumns + column)]; }

  std::unique_ptr<VTerm, void (*)(VTerm*)> emulator_;
  VTermState* state_ = nullptr;
  std::array<Written, kRows * kColumns> cells_{};
  Counts counts_;
};

}  // namespace bench
