#pragma once

// The number tests run every case on each working-precision type: the x87
// long double where this processor has it, and the software type always.
// Values go in and come out as long double, which holds the x87 format
// exactly on x86 and on the processors with a wider long double.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "number_parse.h"
#include "number_text.h"
#include "single_store.h"
#include "software_extended.h"
#include "working_precision.h"

namespace testing_support {

struct Arithmetic {
  std::string_view name;
  long double (*parse)(std::string_view line);
  std::optional<std::string> (*text)(long double value);
  bool (*fits_single)(long double value);
  float (*round_to_single)(long double value);
};

inline void PrintTo(const Arithmetic& arithmetic, std::ostream* os) { *os << arithmetic.name; }

template <numbers::WorkingPrecision R>
Arithmetic ArithmeticOf(std::string_view name) {
  return {
      .name = name,
      .parse = [](std::string_view line) { return numbers::ToLongDouble(numbers::ParseNumber<R>(line)); },
      .text = [](long double value) { return numbers::NumberText(R(value)); },
      .fits_single = [](long double value) { return numbers::FitsSingle(R(value)); },
      .round_to_single = [](long double value) { return numbers::RoundToSingle(R(value)); },
  };
}

inline std::vector<Arithmetic> Arithmetics() {
  std::vector<Arithmetic> all;
#if TARVILON_HAS_HARDWARE_EXTENDED
  all.push_back(ArithmeticOf<long double>("hardware"));
#endif
  all.push_back(ArithmeticOf<numbers::SoftwareExtended>("software"));
  return all;
}

// A long double literal as the working precision holds it: itself on x86,
// rounded to the 64-bit significand where long double is wider.
inline long double AtWorkingPrecision(long double value) {
  return numbers::ToLongDouble(numbers::SoftwareExtended(value));
}

// A parameterised test whose parameter is one case on one arithmetic.
template <class Case>
class OnEachArithmetic : public ::testing::TestWithParam<std::tuple<Arithmetic, Case>> {
 protected:
  const Arithmetic& arithmetic() const { return std::get<0>(this->GetParam()); }
  const Case& param() const { return std::get<1>(this->GetParam()); }
};

template <class Case, std::size_t N>
auto EachArithmetic(const Case (&cases)[N]) {
  return ::testing::Combine(::testing::ValuesIn(Arithmetics()), ::testing::ValuesIn(cases));
}

}  // namespace testing_support
