#pragma once

// The benchmark's one table.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Figure {
  std::string name;
  std::vector<double> program;
  std::vector<double> reference;  // empty: the reference has no such figure
  int decimals = 0;
  std::string goal;         // empty: printed only
  std::optional<bool> met;  // PASS or MISS; nothing when there is no goal
  std::string note;
};

// A Markdown table: the program's median [min–max], the reference's, the ratio
// of the medians, the goal and PASS or MISS.
void PrintTable(std::ostream& out, const std::vector<Figure>& figures);

}  // namespace bench
