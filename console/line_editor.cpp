#include "console.h"
#include "number_parse.h"

namespace console {

namespace {

constexpr char kErase[] = {static_cast<char>(Screen::kStepBack), ' ', static_cast<char>(Screen::kStepBack)};

// Character codes the keys type; key_number holds their scan codes.
constexpr std::uint8_t kBackspaceCharacter = 8;
constexpr std::uint8_t kEnterCharacter = 13;
constexpr std::uint8_t kEscCharacter = 27;

bool IsBackspace(KeyCode key) {
  return key.character == kBackspaceCharacter || (key.character == 0 && key.key_number == key_number::kLeft);
}

}  // namespace

void Console::EditLine() {
  input_line_.Clear();
  const bool cursor_was_visible = cursor_visible_;
  cursor_visible_ = true;
  for (;;) {
    const KeyCode key = WaitKey();
    if (key.character == kEnterCharacter) break;
    if (InputLine::Admits(key.character)) {
      if (input_line_.Append(key.character)) {
        const char c = static_cast<char>(key.character);
        screen_.WriteChars(std::string_view(&c, 1));
      }
    } else if (IsBackspace(key) && !input_line_.Empty()) {
      input_line_.RemoveLast();
      screen_.WriteChars(std::string_view(kErase, sizeof kErase));
    } else if (key.character == kEscCharacter) {
      while (!input_line_.Empty()) {
        input_line_.RemoveLast();
        screen_.WriteChars(std::string_view(kErase, sizeof kErase));
      }
    }
  }
  cursor_visible_ = cursor_was_visible;
}

Real Console::InputNumber(std::string_view prompt, InputNumberOptions options) {
  screen_.WriteChars(prompt);
  if (options.question_mark) screen_.WriteChars("? ");
  EditLine();
  if (options.line_end) NewLine();
  return ParseNumber(input_line_.Text());
}

}  // namespace console
