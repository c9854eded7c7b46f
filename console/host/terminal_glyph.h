#pragma once

#include <cstdint>
#include <string>

namespace console {

// The character a cell's code page 852 byte shows. Control codes never reach
// the terminal as such: they show as the PC's glyphs for them.
char32_t TerminalGlyph(std::uint8_t byte);

// That character in UTF-8.
void AppendUtf8Glyph(std::string& out, std::uint8_t byte);

// Bytes that show nothing but their background.
constexpr bool ShowsBlank(std::uint8_t byte) { return byte == ' ' || byte == 0 || byte == 255; }

}  // namespace console
