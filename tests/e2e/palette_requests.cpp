/*
 * Interprets colour commands and keeps the palette entries a program has changed. Handle splits
 * the command number from its arguments and passes these to HandleSetOrAsk, HandleReset or
 * AnswerDefault. The first two write overrides_, while Current reads it and falls back on
 * built_in_ for entries never set. Malformed numbers and colours become nullopt in the parsers and
 * are skipped by the callers, so bad input raises no error.
 */
#include "palette_requests.h"

#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// Yields one field more than there are delimiters: empty text gives one empty field, and "1;"
// gives "1" and "". The fields are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char delimiter) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t end = text.find(delimiter);
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: "4x" is
  // refused rather than read as 4. A value too large for int sets `error`.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<unsigned> ParseHex(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "rgb:" components are scaled: "f" and "ffff" are both full intensity.
std::optional<std::uint8_t> ScaledComponent(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  const std::optional<unsigned> value = ParseHex(digits);
  if (!value) return std::nullopt;
  // The largest value of that many digits, 15 for one. Adding half of it rounds to nearest: "8"
  // gives (8 * 255 + 7) / 15 = 136, or 0x88. Four digits at most keep the product within 32 bits.
  const unsigned full = (1u << (4 * digits.size())) - 1;
  return static_cast<std::uint8_t>((*value * 255 + full / 2) / full);
}

// "#" components are the most significant bits: "#f00" is 0xf0 red.
std::optional<std::uint8_t> LeadingComponent(std::string_view digits) {
  const std::optional<unsigned> value = ParseHex(digits);
  if (!value) return std::nullopt;
  const int bits = 4 * static_cast<int>(digits.size());
  // Longer components lose their low bits and a single digit moves up: "aaa" is shifted right by 4
  // to 0xaa, "a" left by 4 to 0xa0.
  return static_cast<std::uint8_t>(bits >= 8 ? *value >> (bits - 8) : *value << (8 - bits));
}

std::string FormatColor(Rgb rgb) {
  // Each byte is printed twice, so 0xaa becomes "aaaa", which ScaledComponent reads back as 0xaa.
  // The text is 18 characters long, so it fits.
  char text[32];
  // Sixteen bits per component, as xterm answers.
  std::snprintf(text, sizeof text, "rgb:%02x%02x/%02x%02x/%02x%02x", rgb.red, rgb.red, rgb.green,
                rgb.green, rgb.blue, rgb.blue);
  return text;
}

std::string Osc(std::string_view body) { return "\x1b]" + std::string(body) + "\x1b\\"; }

}  // namespace

std::optional<Rgb> ParseColorName(std::string_view name) {
  if (name.substr(0, 4) == "rgb:") {
    const std::vector<std::string_view> parts = Split(name.substr(4), '/');
    if (parts.size() != 3) return std::nullopt;
    const auto red = ScaledComponent(parts[0]);
    const auto green = ScaledComponent(parts[1]);
    const auto blue = ScaledComponent(parts[2]);
    if (!red || !green || !blue) return std::nullopt;
    return Rgb{*red, *green, *blue};
  }
  if (!name.empty() && name[0] == '#') {
    const std::string_view digits = name.substr(1);
    if (digits.empty() || digits.size() % 3 != 0 || digits.size() > 12) return std::nullopt;
    const std::size_t width = digits.size() / 3;
    const auto red = LeadingComponent(digits.substr(0, width));
    const auto green = LeadingComponent(digits.substr(width, width));
    const auto blue = LeadingComponent(digits.substr(2 * width, width));
    if (!red || !green || !blue) return std::nullopt;
    return Rgb{*red, *green, *blue};
  }
  return std::nullopt;
}

PaletteRequests::PaletteRequests(BuiltInColor built_in, Rgb default_foreground,
                                 Rgb default_background)
    : built_in_(std::move(built_in)),
      default_foreground_(default_foreground),
      default_background_(default_background) {}

std::string PaletteRequests::Handle(std::string_view payload) {
  const std::size_t semicolon = payload.find(';');
  // Without a semicolon substr takes the whole payload, so a bare "104" is still a command, with
  // empty arguments.
  const std::optional<int> command = ParseNumber(payload.substr(0, semicolon));
  const std::string_view arguments =
      semicolon == std::string_view::npos ? std::string_view{} : payload.substr(semicolon + 1);
  if (!command) return {};
  switch (*command) {
    case 4:
      return HandleSetOrAsk(arguments);
    case 104:
      HandleReset(arguments);
      return {};
    case 10:
    case 11:
      return AnswerDefault(*command, arguments);
    default:
      return {};
  }
}

std::optional<Rgb> PaletteRequests::Override(int index) const {
  if (index < 0 || index >= kPaletteSize) return std::nullopt;
  return overrides_[static_cast<std::size_t>(index)];
}

// "4;index;colour;index;colour..." where a colour of "?" asks for the entry.
std::string PaletteRequests::HandleSetOrAsk(std::string_view arguments) {
  const std::vector<std::string_view> fields = Split(arguments, ';');
  std::string answer;
  // Fields are taken in pairs, and an index left without a colour at the end is ignored. Pairs
  // apply in order, so "1;#f00;1;?" is answered with the colour just set.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    const std::optional<int> index = ParseNumber(fields[i]);
    // A bad index skips only its own pair; the others still take effect. The check also guards the
    // array access below.
    if (!index || *index < 0 || *index >= kPaletteSize) continue;
    if (fields[i + 1] == "?") {
      answer += Osc("4;" + std::to_string(*index) + ";" + FormatColor(Current(*index)));
    } else if (const std::optional<Rgb> rgb = ParseColorName(fields[i + 1])) {
      overrides_[static_cast<std::size_t>(*index)] = *rgb;
    }
  }
  return answer;
}

void PaletteRequests::HandleReset(std::string_view arguments) {
  // This must come before Split, which would turn empty arguments into one empty field and reset
  // nothing.
  if (arguments.empty()) {
    overrides_.fill(std::nullopt);
    return;
  }
  for (const std::string_view field : Split(arguments, ';')) {
    const std::optional<int> index = ParseNumber(field);
    if (index && *index >= 0 && *index < kPaletteSize) {
      overrides_[static_cast<std::size_t>(*index)].reset();
    }
  }
}

std::string PaletteRequests::AnswerDefault(int command, std::string_view arguments) const {
  // Only asking is handled; a request to set a default colour gets no answer and changes nothing.
  if (arguments != "?") return {};
  const Rgb rgb = command == 10 ? default_foreground_ : default_background_;
  return Osc(std::to_string(command) + ";" + FormatColor(rgb));
}

Rgb PaletteRequests::Current(int index) const {
  if (const std::optional<Rgb> rgb = Override(index)) return *rgb;
  return built_in_(index);
}

}  // namespace e2e
