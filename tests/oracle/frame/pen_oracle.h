#pragma once

#include <string>

#include "pen.h"
#include "terminal_sequences.h"

namespace console::oracle {

// The sequences and the pen as the frame writer oracle built them: each a
// string of its own.

// CSI count final: a move or an erase by `count`.
inline std::string ControlSequence(int count, char final_byte) {
  std::string out(sequence::kControlSequence);
  sequence::AppendCount(out, count);
  out.push_back(final_byte);
  return out;
}

// The cursor to row and column, 1-based; the shortest form of it.
inline std::string CursorPosition(int row, int column) {
  if (column == 1)
    return row == 1 ? std::string(sequence::kCursorHome) : ControlSequence(row, sequence::kPositionFinal);
  std::string out(sequence::kControlSequence);
  sequence::AppendCount(out, row);
  sequence::AppendCount(out, column, ';');
  out.push_back(sequence::kPositionFinal);
  return out;
}

// SGR with its parameters, already joined by ';'.
inline std::string Rendition(const std::string& parameters) {
  return sequence::kControlSequence + parameters + sequence::kRenditionFinal;
}

TextAttribute OracleChangePen(std::string& out, TextAttribute from, TextAttribute to, bool blank,
                              ColourForm form = ColourForm::kSixteen);
std::string OracleResetPen(TextAttribute pen, ColourForm form = ColourForm::kSixteen);

}  // namespace console::oracle
