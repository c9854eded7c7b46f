#pragma once

#include <cstddef>
#include <cstdint>

#include "input_line.h"

namespace fuzzing {

// Bytes the line editor would not admit are dropped; the rest fill one line,
// as the editor would hand it over.
inline console::InputLine EditorLine(const std::uint8_t* data, std::size_t size) {
  console::InputLine line;
  for (std::size_t i = 0; i < size && !line.Full(); ++i) line.Append(data[i]);
  return line;
}

}  // namespace fuzzing
