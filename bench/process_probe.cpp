#include "process_probe.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

std::string ReadProcFile(pid_t pid, const char* name) {
  const std::string path = "/proc/" + std::to_string(pid) + "/" + name;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

CpuUse ReadCpuUse(pid_t pid) {
  // The command name may hold blanks and parentheses: the fields start after
  // the last ')'. utime and stime are fields 14 and 15, the 12th and 13th after it.
  const std::string stat = ReadProcFile(pid, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::vector<std::string> after_name{std::istream_iterator<std::string>(fields), {}};
  if (after_name.size() < 13) throw std::runtime_error("unexpected /proc/<pid>/stat");
  CpuUse use;
  use.ticks = std::stol(after_name[11]) + std::stol(after_name[12]);
  std::istringstream(ReadProcFile(pid, "schedstat")) >> use.nanoseconds;
  return use;
}

CpuUse operator-(const CpuUse& later, const CpuUse& earlier) {
  return CpuUse{later.ticks - earlier.ticks, later.nanoseconds - earlier.nanoseconds};
}

long ReadPeakResidentKib(pid_t pid) {
  std::istringstream status(ReadProcFile(pid, "status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  throw std::runtime_error("no VmHWM in /proc/" + std::to_string(pid) + "/status");
}

}  // namespace bench
