#include "screen_cell.h"

#include "utf8.h"

namespace e2e {

std::ostream& operator<<(std::ostream& out, const Position& position) {
  return out << "{row " << position.row << ", column " << position.column << "}";
}

std::ostream& operator<<(std::ostream& out, const CellColor& color) {
  if (color.is_default) return out << "default(" << color.pc << ")";
  if (color.pc == CellColor::kNotPc) return out << "not-a-PC-colour";
  return out << "pc " << color.pc;
}

std::ostream& operator<<(std::ostream& out, const ScreenCell& cell) {
  out << "'" << (cell.glyph == 0 ? std::string("<wide>") : EncodeUtf8(cell.glyph)) << "' U+" << std::hex
      << static_cast<unsigned long>(cell.glyph) << std::dec << " " << cell.foreground << " on " << cell.background;
  if (cell.blink) out << " blink";
  if (cell.bold) out << " bold";
  if (cell.reverse) out << " reverse";
  return out;
}

std::ostream& operator<<(std::ostream& out, CursorShape shape) {
  switch (shape) {
    case CursorShape::kBlock: return out << "block";
    case CursorShape::kUnderline: return out << "underline";
    case CursorShape::kBar: return out << "bar";
  }
  return out << "shape " << static_cast<int>(shape);
}

}  // namespace e2e
