#include "channel_lines.h"

#include <algorithm>

#include "channel_conversion.h"
#include "console.h"
#include "input_line.h"
#include "number_parse.h"
#include "plan_table.h"

namespace app {

namespace {

using converter::kPlans;
using converter::PlanRow;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The plan letter of an argument in upper case, if a plan has it.
std::optional<char> LetterOf(std::string_view argument) {
  if (argument.empty()) return std::nullopt;
  const char letter = Upper(argument.front());
  for (const PlanRow& row : kPlans) {
    if (row.letter == letter) return letter;
  }
  return std::nullopt;
}

// A number text without its sign position's blank and its trailing blank.
std::string_view Bare(std::string_view number_text) {
  const std::size_t first = number_text.find_first_not_of(' ');
  const std::size_t last = number_text.find_last_not_of(' ');
  return number_text.substr(first, last - first + 1);
}

std::string Line(char letter, const converter::ConvertedChannel& converted) {
  std::string line(1, letter);
  line += Bare(converted.channel_text);
  line += '\t';
  line += Bare(converted.frequency_text);
  line += '\n';
  return line;
}

struct WholeChannel {
  std::string line;
  numbers::Real frequency;
};

numbers::Real Distance(numbers::Real a, numbers::Real b) { return a < b ? b - a : a - b; }

std::vector<WholeChannel> EveryWholeChannel() {
  converter::ConverterState state;
  converter::SetBaseFrequencies(state);
  std::vector<WholeChannel> channels;
  for (const PlanRow& row : kPlans) {
    for (int channel = row.whole_channels.first; channel <= row.whole_channels.last; ++channel) {
      const auto converted = converter::ConvertChannel(row, numbers::Real(channel), state);
      if (converted) channels.push_back({Line(row.letter, *converted), converted->frequency});
    }
  }
  return channels;
}

}  // namespace

bool IsAdmittedLine(std::string_view text) {
  if (text.size() > console::InputLine::kCapacity) return false;
  for (const char c : text) {
    if (!console::InputLine::Admits(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool IsChannelArgument(std::string_view argument) {
  return LetterOf(argument).has_value() && IsAdmittedLine(argument.substr(1));
}

std::optional<std::string_view> UnreadAfterNumber(std::string_view number_text) {
  std::size_t read = 0;
  if (!numbers::ReadNumberItem(number_text, read)) return std::nullopt;
  std::string_view rest = number_text.substr(read);
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return rest;
}

std::optional<std::string> ChannelLine(std::string_view argument, converter::ConverterState& state) {
  const std::optional<char> letter = LetterOf(argument);
  if (!letter) return std::nullopt;
  // The plans of one letter do not overlap: the first that accepts answers.
  for (const PlanRow& row : kPlans) {
    if (row.letter != *letter) continue;
    if (const auto converted = converter::ConvertChannel(row, numbers::ParseNumber(argument.substr(1)), state)) {
      return Line(row.letter, *converted);
    }
  }
  return std::nullopt;
}

std::vector<std::string> ListLines() {
  std::vector<std::string> lines;
  for (WholeChannel& channel : EveryWholeChannel()) lines.push_back(std::move(channel.line));
  return lines;
}

std::vector<std::string> NearestChannelLines(std::string_view mhz_text) {
  const numbers::Real asked = numbers::ParseNumber(mhz_text);
  const std::vector<WholeChannel> channels = EveryWholeChannel();
  numbers::Real nearest = kNearestLimitMhz;
  for (const WholeChannel& channel : channels) {
    if (Distance(channel.frequency, asked) < nearest) nearest = Distance(channel.frequency, asked);
  }
  std::vector<std::string> lines;
  for (const WholeChannel& channel : channels) {
    if (Distance(channel.frequency, asked) == nearest) lines.push_back(channel.line);
  }
  return lines;
}

}  // namespace app
