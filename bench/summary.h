#pragma once

#include <vector>

namespace bench {

// The middle of repeated measurements and their spread.
struct Summary {
  double median = 0;
  double min = 0;
  double max = 0;
};

// Summarises at least one sample; an even count takes the mean of the middle two.
Summary Summarize(std::vector<double> samples);

}  // namespace bench
