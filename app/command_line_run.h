#pragma once

// The command-line face: answers every form of the command line but the
// full-screen one, on plain streams. It needs no terminal.

#include <cstdio>

#include "command_line.h"

namespace app {

struct Streams {
  int input;  // file descriptor of the channels for "-"
  std::FILE* output;
  std::FILE* errors;
};

// Writes the answers and returns the exit status (exit_status.h): normal when
// every channel was answered, kExitRefused when one was refused, kExitUsage
// for a bad command line (or a line of "-" that is no channel),
// kExitInputOutput when reading or writing failed. Closes the output stream.
int RunCommandLine(const CommandLine& command, const Streams& streams);

}  // namespace app
