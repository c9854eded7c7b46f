#include "output_file.h"

#include <cerrno>
#include <cstring>

namespace app {

void OutputFile::Check(bool succeeded) {
  if (succeeded || error_ != 0) return;
  error_ = errno != 0 ? errno : EIO;
}

void OutputFile::Write(std::string_view text) {
  if (Failed() || text.empty() || file_ == nullptr) return;
  errno = 0;
  Check(std::fwrite(text.data(), 1, text.size(), file_) == text.size());
}

void OutputFile::Flush() {
  if (Failed() || file_ == nullptr) return;
  errno = 0;
  Check(std::fflush(file_) == 0 && !std::ferror(file_));
}

void OutputFile::Close() {
  if (file_ == nullptr) return;
  Flush();
  errno = 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  Check(closed);
}

std::string OutputFile::Failure() const {
  if (!Failed()) return {};
  return std::string(name_) + ": " + std::strerror(error_);
}

}  // namespace app
