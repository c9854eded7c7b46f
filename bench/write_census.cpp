/*
 * Replays a program's output through libvterm and counts the glyphs written and cells erased, and
 * how many of those left the cell looking the same. Feed passes the bytes on, libvterm calls back
 * for glyphs, erasures and moves, and the callbacks compare each cell with a private grid before
 * updating it. The grid and the emulator's state carry over between calls, which is why output
 * must arrive complete and in order. Moves shift the grid but are not counted.
 */
#include "write_census.h"

#include <stdexcept>
#include <vector>

namespace bench {

WriteCensus::WriteCensus() : emulator_(vterm_new(kRows, kColumns), &vterm_free) {
  if (!emulator_) throw std::runtime_error("vterm_new");
  vterm_set_utf8(emulator_.get(), 1);
  state_ = vterm_obtain_state(emulator_.get());
  // Value-initialised, then the callbacks counted: libvterm releases add
  // members, and every one left out stays null. Scrolling comes as a move
  // and an erase.
  static const VTermStateCallbacks kCallbacks = [] {
    VTermStateCallbacks callbacks{};
    callbacks.putglyph = &WriteCensus::OnPutGlyph;
    callbacks.moverect = &WriteCensus::OnMoveRect;
    callbacks.erase = &WriteCensus::OnErase;
    return callbacks;
  }();
  // libvterm keeps the pointer to the table, hence the static. It also hands this back to the
  // callbacks as user, so the census must stay at the same address.
  vterm_state_set_callbacks(state_, &kCallbacks, this);
  vterm_state_reset(state_, 1);
}

WriteCensus::Counts WriteCensus::Feed(std::string_view bytes) {
  // Also discards whatever the reset in the constructor made the callbacks count.
  counts_ = Counts{};
  if (!bytes.empty()) vterm_input_write(emulator_.get(), bytes.data(), bytes.size());
  return counts_;
}

int WriteCensus::PenColour(VTermAttr which) const {
  VTermValue value{};
  vterm_state_get_penattr(state_, which, &value);
  const VTermColor& colour = value.color;
  // Tested first, because libvterm marks a default colour by a flag on top of an indexed or RGB
  // value.
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return kDefaultColour;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  // Starts above the indexed range of 0 to 255, so the kinds cannot collide: red 1, green 2, blue
  // 3 gives 256 + 66051 = 66307.
  return 256 + (colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue);
}

int WriteCensus::OnPutGlyph(VTermGlyphInfo* info, VTermPos position, void* user) {
  auto& census = *static_cast<WriteCensus*>(user);
  // Only the first code point is kept, so a change in combining marks alone counts as unchanged.
  const char32_t glyph = info->chars[0] == 0 ? U' ' : static_cast<char32_t>(info->chars[0]);
  const Written now{glyph, census.PenColour(VTERM_ATTR_FOREGROUND), census.PenColour(VTERM_ATTR_BACKGROUND)};
  Written& cell = census.At(position.row, position.col);
  const bool blank = glyph == U' ';
  const bool same =
      blank ? cell.glyph == U' ' && cell.background == now.background
            : cell.glyph == now.glyph && cell.foreground == now.foreground && cell.background == now.background;
  ++census.counts_.glyphs;
  census.counts_.glyphs_unchanged += same;
  cell = now;
  return 1;
}

int WriteCensus::OnErase(VTermRect rect, int /*selective*/, void* user) {
  auto& census = *static_cast<WriteCensus*>(user);
  const int background = census.PenColour(VTERM_ATTR_BACKGROUND);
  for (int row = rect.start_row; row < rect.end_row; ++row) {
    for (int column = rect.start_col; column < rect.end_col; ++column) {
      Written& cell = census.At(row, column);
      ++census.counts_.erased;
      // Erasing fills with the pen's background, so a blank on another background counts as
      // changed.
      census.counts_.erased_unchanged += cell.glyph == U' ' && cell.background == background;
      cell = Written{U' ', cell.foreground, background};
    }
  }
  return 1;
}

int WriteCensus::OnMoveRect(VTermRect destination, VTermRect source, void* user) {
  auto& census = *static_cast<WriteCensus*>(user);
  // The rectangles may overlap, so the source is copied out first. Moving rows 0–23 down to 1–24
  // in place would overwrite row 1 before it was read.
  std::vector<Written> moved;
  for (int row = source.start_row; row < source.end_row; ++row) {
    for (int column = source.start_col; column < source.end_col; ++column) moved.push_back(census.At(row, column));
  }
  std::size_t next = 0;
  for (int row = destination.start_row; row < destination.end_row; ++row) {
    for (int column = destination.start_col; column < destination.end_col; ++column) {
      census.At(row, column) = moved[next++];
    }
  }
  return 1;
}

}  // namespace bench
