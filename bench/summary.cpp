/*
 * Reduces samples to median, minimum and maximum by sorting its own copy, so the caller's list
 * keeps its order.
 */
#include "summary.h"

#include <algorithm>
#include <stdexcept>

namespace bench {

Summary Summarize(std::vector<double> samples) {
  if (samples.empty()) throw std::invalid_argument("no samples to summarise");
  std::sort(samples.begin(), samples.end());
  // Samples 4, 1, 3, 2 sort to 1, 2, 3, 4; middle is 2 and the median (2 + 3) / 2 = 2.5.
  const std::size_t middle = samples.size() / 2;
  const double median = samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
  return Summary{median, samples.front(), samples.back()};
}

}  // namespace bench
