#include "conversion_cost.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "number_parse.h"
#include "number_text.h"
#include "plans.h"
#include "single_store.h"
#include "software_extended.h"
#include "summary.h"

namespace bench {
namespace {

// Typed channels of the cable screen, whole and fractional.
constexpr std::string_view kTyped[] = {"5", "10.4", "1.1", "19.5"};
constexpr int kConversionsPerSample = 4000;
constexpr int kSamples = 51;

// What the cable screen computes for one typed line: the parse, the
// single-precision store, the plan and the number texts of channel and
// frequency.
template <numbers::WorkingPrecision R>
std::size_t Convert(std::string_view typed) {
  const R value = numbers::ParseNumber<R>(typed);
  if (!numbers::FitsSingle(value)) return 0;
  converter::ConverterState state;
  converter::SetBaseFrequencies(state);
  state.ChannelNumber = numbers::RoundToSingle(value);
  const R frequency = converter::CableFrequency<R>(state);
  return numbers::NumberText(R(state.ChannelNumber))->size() + numbers::NumberText(frequency)->size();
}

// Microseconds per conversion, one value per sample.
template <numbers::WorkingPrecision R>
std::vector<double> TimeConversions() {
  std::vector<double> samples;
  volatile std::size_t sink = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kConversionsPerSample; ++i) sink = sink + Convert<R>(kTyped[i % std::size(kTyped)]);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    samples.push_back(spent.count() / kConversionsPerSample);
  }
  return samples;
}

// MPFR takes its memory through GMP's allocation functions; counting them
// shows whether the software type allocates.
std::size_t gmp_allocations = 0;
void* (*gmp_allocate)(std::size_t) = nullptr;
void* (*gmp_reallocate)(void*, std::size_t, std::size_t) = nullptr;
void (*gmp_free)(void*, std::size_t) = nullptr;

void* CountingAllocate(std::size_t size) {
  ++gmp_allocations;
  return gmp_allocate(size);
}

void* CountingReallocate(void* old, std::size_t old_size, std::size_t size) {
  ++gmp_allocations;
  return gmp_reallocate(old, old_size, size);
}

std::size_t GmpAllocationsOfConversions(int conversions) {
  mp_get_memory_functions(&gmp_allocate, &gmp_reallocate, &gmp_free);
  mp_set_memory_functions(CountingAllocate, CountingReallocate, gmp_free);
  gmp_allocations = 0;
  for (int i = 0; i < conversions; ++i) Convert<numbers::SoftwareExtended>(kTyped[i % std::size(kTyped)]);
  const std::size_t counted = gmp_allocations;
  mp_set_memory_functions(gmp_allocate, gmp_reallocate, gmp_free);
  return counted;
}

std::string Decimals(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

Figure MeasureConversionCost() {
  Figure figure;
  figure.name = "one conversion, software working precision (µs)";
  figure.program = TimeConversions<numbers::SoftwareExtended>();
  figure.decimals = 3;
  const double hardware = Summarize(TimeConversions<long double>()).median;
  const double software = Summarize(figure.program).median;
  constexpr int kCounted = 1000;
  figure.note =
      "parse, store, cable plan and both number texts of a typed channel (\"5\", \"10.4\", \"1.1\", \"19.5\"); "
      "x87 long double " +
      Decimals(hardware, 3) + " µs, " + Decimals(software / hardware, 1) + " × as long; MPFR allocations in " +
      std::to_string(kCounted) + " conversions: " + std::to_string(GmpAllocationsOfConversions(kCounted));
  return figure;
}

}  // namespace bench
