// The process entry: starts the console on the real terminal, runs the
// converter and turns the end of the run into the exit status.

#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "command_line.h"

#include "console.h"
#include "converter.h"
#include "tty_host.h"

namespace {

int Run(console::Host& host) {
  // The console's whole state lives in one block; without it nothing can run.
  std::unique_ptr<console::Console> console(new (std::nothrow) console::Console(host));
  if (!console) {
    std::fputs("Program too big to fit in memory\n", stderr);
    return console::kExitCannotStart;
  }
  try {
    converter::RunConverter(*console);
  } catch (const console::RunEnded& end) {
    return end.exit_status;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (auto answered = app::AnswerCommandLine(arguments, std::cout, std::cerr)) return *answered;

  std::unique_ptr<console::TtyHost> terminal;
  try {
    terminal = console::TtyHost::Open();
  } catch (const console::HostUnavailable& e) {
    std::fprintf(stderr, "tarvilon: %s\n", e.what());
    return console::kExitCannotStart;
  }
  const int status = Run(*terminal);
  terminal.reset();  // hands the terminal back before the process ends
  return status;
}
