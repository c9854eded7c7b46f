#include "terminal_profile.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace console {
namespace {

// "utf-8", "UTF8" and "utf_8" name the same set.
std::string Folded(std::string_view name) {
  std::string folded;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) folded.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return folded;
}

bool NamesUtf8OrAscii(std::string_view codeset) {
  const std::string name = Folded(codeset);
  return name.empty() || name == "UTF8" || name == "ANSIX341968" || name == "ASCII" || name == "USASCII" ||
         name == "646" || name == "ISO646US";
}

std::string_view ValueOr(const char* value) { return value == nullptr ? std::string_view() : std::string_view(value); }

}  // namespace

ColourForm ColourFormFor(std::string_view term, std::string_view colorterm) {
  if (term == "linux" || term.starts_with("linux-")) return ColourForm::kLinuxConsole;
  if (colorterm == "truecolor" || colorterm == "24bit") return ColourForm::kTrueColour;
  return ColourForm::kSixteen;
}

CharacterSet CharacterSetFor(std::string_view codeset) {
  if (NamesUtf8OrAscii(codeset)) return CharacterSet::Utf8();
  if (auto named = CharacterSet::Named(std::string(codeset))) return *std::move(named);
  return CharacterSet::Ascii();
}

TerminalProfile TerminalProfile::From(const EnvironmentLookup& lookup) {
  TerminalProfile profile;
  profile.characters = CharacterSetFor(CodesetOfLocale(CharacterLocaleName(lookup)));
  profile.colours = ColourFormFor(ValueOr(lookup("TERM")), ValueOr(lookup("COLORTERM")));
  return profile;
}

TerminalProfile TerminalProfile::FromEnvironment() {
  return From([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace console
