#pragma once

// A stream the command line writes to, which remembers its first failure:
// a closed pipe or a full disk must end the run with a message, never pass
// for success.

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

class OutputFile {
 public:
  OutputFile(std::FILE* file, std::string_view name) : file_(file), name_(name) {}

  void Write(std::string_view text);
  void Flush();
  // Flushes and closes: a failure of either counts, as with any write.
  void Close();

  bool Failed() const { return error_ != 0; }
  // "standard output: No space left on device"; empty while nothing failed.
  std::string Failure() const;

 private:
  void Check(bool succeeded);

  std::FILE* file_;
  std::string_view name_;
  int error_ = 0;
};

}  // namespace app
