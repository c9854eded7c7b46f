#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "both_arithmetics.h"
#include "case_names.h"

namespace numbers {
namespace {

using testing_support::AtWorkingPrecision;
using testing_support::EachArithmetic;
using testing_support::OnEachArithmetic;

// The extremes of the x87 format, whatever long double is here.
const long double kLargestExtended = std::ldexp(static_cast<long double>(UINT64_MAX), 16384 - 64);
const long double kSmallestExtended = std::ldexp(1.0L, -16445);

struct TextCase {
  long double value;
  std::string_view text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << std::setprecision(30) << c.value << " -> \"" << c.text << '"';
}

class NumberTextOf : public OnEachArithmetic<TextCase> {};

// The arithmetic and the value, with the 21 digits that tell any two 64-bit
// significands apart; the expected text would only make the name longer.
std::string ValueName(const testing::TestParamInfo<std::tuple<testing_support::Arithmetic, TextCase>>& info) {
  std::ostringstream name;
  name << std::get<0>(info.param).name << ' ' << std::setprecision(21)
       << AtWorkingPrecision(std::get<1>(info.param).value);
  return case_names::Identifier(name.str());
}

TEST_P(NumberTextOf, IsTheFixedText) {
  const std::optional<std::string> text = arithmetic().text(AtWorkingPrecision(param().value));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, param().text);
}

// "Single" rows are the literal stored as a float; the others are the literal
// at double or long double precision, as written.
const TextCase kShapes[] = {
    {5, " 5 "},
    {20, " 20 "},
    {-3, "-3 "},
    {0, " 0 "},
    {0.5, " .5 "},
    {-0.5, "-.5 "},
    {2.5, " 2.5 "},
    {0.125, " .125 "},
    {49.75, " 49.75 "},
    {105.25, " 105.25 "},
    {471.25, " 471.25 "},
    {855.25, " 855.25 "},
    {-1234.5, "-1234.5 "},
    {1234567, " 1234567 "},
    {12345678, " 12345678 "},
    {static_cast<float>(123456789), " 123456792 "},
    {0.1f, " .1000000014901161 "},
    {0.1, " .1 "},
    {0.3f, " .300000011920929 "},  // the 16th digit, a 0, is dropped
    {5.3f, " 5.300000190734863 "},
    {0.0625, " 6.25E-002 "},
    {0.001, " 1E-003 "},
    {0.001f, " 1.000000047497451E-003 "},  // the longest shape, 24 characters
    {-0.001, "-1E-003 "},
    {4503599627370496.0L, " 4503599627370496 "},  // 2^52
    {1e16L, " 1E+016 "},
    {1e20L, " 1E+020 "},
    {-1e20L, "-1E+020 "},
};
INSTANTIATE_TEST_SUITE_P(Shapes, NumberTextOf, EachArithmetic(kShapes), ValueName);

const TextCase kBoundaries[] = {
    {-0.0L, " 0 "},
    {0.75, " .75 "},
    // Sixteen digits, half-way cases to the even neighbour, down and up.
    {1234567890123456.5L, " 1234567890123456 "},
    {1234567890123457.5L, " 1234567890123458 "},
    // Whole numbers keep every digit on both sides of 2^52.
    {4503599627370495.0L, " 4503599627370495 "},
    {9007199254740993.0L, " 9007199254740993 "},
    {12345678901234567.0L, " 1.234567890123457E+016 "},
    {10000000000000001.0L, " 1E+016 "},
    // The switch to the exponent form at 0.1.
    {0.0999, " 9.99E-002 "},
    {0.09999999999999999, " 9.999999999999999E-002 "},
    // Sixteen nines that round up carry into the next decade.
    {std::nextafter(0.1L, 0.0L), " .1 "},
    {9999999999999999.75L, " 1E+016 "},
    // About the edges of the values whose digits come from integers
    // (units * 2^-k, units * 5^k below 10^16) and those that take the
    // rounded scaling: the last fraction bit, 0.1, sixteen fraction digits.
    {0x1p51L + 0.5L, " 2251799813685248 "},
    {0.1171875L, " .1171875 "},
    {0.09375L, " 9.375E-002 "},
    {0x1p-16L, " 1.52587890625E-005 "},
    {0x1p-22L, " 2.384185791015625E-007 "},
    {0x1p-23L, " 1.192092895507812E-007 "},
    {0.5L + 0x1p-16L, " .5000152587890625 "},
    {0.5L + 0x1p-17L, " .5000076293945312 "},
    // Exponents far from zero still take three digits.
    {std::numeric_limits<float>::max(), " 3.402823466385289E+038 "},
    {std::numeric_limits<float>::denorm_min(), " 1.401298464324817E-045 "},
    {1e300, " 1E+300 "},
    {std::numeric_limits<double>::denorm_min(), " 4.940656458412465E-324 "},
    // Only long doubles beyond the double range need a fourth exponent digit.
    {kLargestExtended, " 1.189731495357232E+4932 "},
    {kSmallestExtended, " 3.645199531882475E-4951 "},
};
INSTANTIATE_TEST_SUITE_P(Boundaries, NumberTextOf, EachArithmetic(kBoundaries), ValueName);

// The cable screen's frequency: 7 times the channel stored once as a float,
// plus the base, handed over without being stored.
long double LowerCableFrequency(float channel) {
  const float offset = static_cast<float>(7.0L * channel);
  return offset + 98.25L;
}

const TextCase kConverterValues[] = {
    {5, " 5 "},
    {21, " 21 "},
    {69, " 69 "},
    {105.25, " 105.25 "},
    {133.25, " 133.25 "},
    {168.25, " 168.25 "},
    {231.25, " 231.25 "},
    {294.25, " 294.25 "},
    {49.75, " 49.75 "},
    {59.25, " 59.25 "},
    {93.25, " 93.25 "},
    {175.25, " 175.25 "},
    {223.25, " 223.25 "},
    {855.25, " 855.25 "},
    // Typed fractions show the full binary value of the stored float.
    {1.1f, " 1.100000023841858 "},
    {5.3f, " 5.300000190734863 "},
    {10.4f, " 10.39999961853027 "},
    {10.000001f, " 10.00000095367432 "},
    {68.9f, " 68.90000152587891 "},
    {LowerCableFrequency(1.1f), " 105.9500002861023 "},
    {LowerCableFrequency(5.3f), " 135.3500022888184 "},
    {static_cast<float>(LowerCableFrequency(5.3f)), " 135.3500061035156 "},
    {227.0500030517578125L, " 227.0500030517578 "},   // cable 10.4
    {224.25000762939453125L, " 224.2500076293945 "},  // cable 10.000001
    {174.4499969482421875L, " 174.4499969482422 "},   // antenna 5.9
    {854.45001220703125L, " 854.4500122070312 "},     // antenna 68.9: an exact tie
};
INSTANTIATE_TEST_SUITE_P(ConverterValues, NumberTextOf, EachArithmetic(kConverterValues), ValueName);

// The run-time error line shows its number and location in the same shape.
const TextCase kErrorLineNumbers[] = {
    {6, " 6 "},
    {624, " 624 "},
    {1319, " 1319 "},
    {1929, " 1929 "},
};
INSTANTIATE_TEST_SUITE_P(ErrorLineNumbers, NumberTextOf, EachArithmetic(kErrorLineNumbers), ValueName);

class NumberTextOn : public testing::TestWithParam<testing_support::Arithmetic> {};

TEST_P(NumberTextOn, GivesNoTextForValuesThatAreNotFinite) {
  const long double not_finite[] = {
      std::numeric_limits<long double>::infinity(),  -std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(), -std::numeric_limits<long double>::quiet_NaN(),
      std::numeric_limits<float>::infinity(),
  };
  for (const long double value : not_finite) {
    EXPECT_EQ(GetParam().text(value), std::nullopt) << value;
  }
}

// --- Sweeps against the C library as an independent, exactly rounding
// reference: "%.15Le" gives the same sixteen significant digits, half-way
// cases to even, so both texts must read back as the same number.

long double ReadBack(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

long double SixteenDigitReference(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Le", value);
  return std::strtold(buffer, nullptr);
}

// What one positive value of a sweep must satisfy besides the frame: a blank
// sign position, no leading "0", one trailing blank, at most 24 characters.
struct Expectation {
  bool reads_back_as_float;    // the value is a float and the text gives it back
  bool exact_sixteenth_digit;  // the text has the exactly rounded 16 digits
};

// Returns false after reporting a mismatch, so that a sweep stops at its
// first fault instead of flooding the log.
bool Satisfies(const testing_support::Arithmetic& arithmetic, long double value, Expectation expected) {
  const std::optional<std::string> text = arithmetic.text(value);
  bool good = text && text->size() >= 3 && text->size() <= 24 && text->front() == ' ' && (*text)[1] != '0' &&
              text->back() == ' ';
  if (good) {
    const long double read_back = ReadBack(*text);
    good = (!expected.reads_back_as_float || static_cast<float>(read_back) == static_cast<float>(value)) &&
           (!expected.exact_sixteenth_digit || read_back == SixteenDigitReference(value));
  }
  if (!good) {
    ADD_FAILURE() << std::setprecision(30) << value << " gave \"" << text.value_or("none") << '"';
  }
  return good;
}

// Every channel typed with up to three decimals inside the plans' ranges,
// and the unstored cable frequency it leads to.
TEST_P(NumberTextOn, TypedChannelsAndCableFrequenciesHaveExactDigits) {
  for (int thousandths = 1000; thousandths <= 69000; ++thousandths) {
    const float channel = static_cast<float>(thousandths / 1000.0L);
    if (!Satisfies(GetParam(), channel, {.reads_back_as_float = true, .exact_sixteenth_digit = true})) return;
    if (channel <= 10 && !Satisfies(GetParam(), LowerCableFrequency(channel),
                                    {.reads_back_as_float = false, .exact_sixteenth_digit = true})) {
      return;
    }
  }
}

// A stride through every positive float. Where the scaling is one exact
// product (2^-8 to below 2^52) the sixteen digits must be exactly rounded;
// further out the product or the power of ten is itself rounded, and the text
// must still read back as the same float.
TEST_P(NumberTextOn, FloatsOfEveryMagnitudeReadBackAsThemselves) {
  constexpr std::uint32_t kStride = 9973;
  constexpr std::uint32_t kLargestFinite = 0x7F7FFFFF;
  const float exact_from = std::ldexp(1.0f, -8);
  const float exact_below = std::ldexp(1.0f, 52);
  for (std::uint32_t bits = 1; bits <= kLargestFinite; bits += kStride) {
    const float value = std::bit_cast<float>(bits);
    const bool exact = value >= exact_from && value < exact_below;
    if (!Satisfies(GetParam(), value, {.reads_back_as_float = true, .exact_sixteenth_digit = exact})) return;
  }
}

INSTANTIATE_TEST_SUITE_P(EachArithmetic, NumberTextOn, testing::ValuesIn(testing_support::Arithmetics()),
                         case_names::Printed{});

}  // namespace
}  // namespace numbers
