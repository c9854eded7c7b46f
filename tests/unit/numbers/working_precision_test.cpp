/*
 * Checks the arithmetic that number conversion rests on, from its constants up to its rounding at
 * the range ends. Powers of five are compared with MPFR and the decimal exponent estimate with a
 * logarithm, each over a whole range of arguments. The edge cases then run one table of operations
 * through Apply, once in hardware long double where that exists and once in SoftwareExtended, and
 * hold both to the same expected values.
 */
#include "working_precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "both_arithmetics.h"
#include "case_names.h"
#include "number_text.h"
#include "software_extended.h"

namespace numbers {
namespace {

// Against MPFR's correctly rounded power at the same precision: every power
// the number text and the parser can ask for.
TEST(PowerOfFive, IsCorrectlyRoundedToSixtyFourBits) {
  mpfr_t expected;
  mpfr_t got;
  mpfr_init2(expected, kSignificandBits);
  mpfr_init2(got, kSignificandBits);
  for (int n = 0; n <= kLargestPowerOfFive; ++n) {
    mpfr_ui_pow_ui(expected, 5, static_cast<unsigned long>(n), MPFR_RNDN);
    const BinaryPower power = PowerOfFive(n);
    // The value is significand * 2^exponent; got has the same precision as expected, so equality
    // demands the same last bit.
    mpfr_set_uj_2exp(got, power.significand, power.exponent, MPFR_RNDN);
    ASSERT_TRUE(mpfr_equal_p(expected, got)) << "5^" << n;
  }
  mpfr_clear(expected);
  mpfr_clear(got);
}

TEST(EstimateDecimalExponent, IsTheBinaryExponentTimesLog10Of2Rounded) {
  constexpr long double kLog10Of2 = 0.301029995663981195213738894724493026768L;
  // From the lowest subnormal bit to the top binary exponent. At -16445 the product is about
  // -4950.44, giving -4950, although 2^-16445 is about 3.6E-4951: the estimate can be one off the
  // true decimal exponent.
  for (int e = -16445; e <= 16383; ++e) {
    ASSERT_EQ(EstimateDecimalExponent(e), std::lround(e * kLog10Of2)) << e;
  }
}

// Results at the ends of the x87 range, where the software type must round
// to subnormals and overflow exactly where the 80-bit format does.
const long double kSmallest = std::ldexp(1.0L, -16445);
const long double kSmallestNormal = std::ldexp(1.0L, -16382);
const long double kLargest = std::ldexp(static_cast<long double>(UINT64_MAX), 16384 - 64);

// Operands become R before the operator runs, so the rounding under test is R's own. Any op other
// than +, - or * divides.
template <WorkingPrecision R>
long double Apply(long double a, char op, long double b) {
  const R x = a;
  const R y = b;
  switch (op) {
    case '+': return ToLongDouble(x + y);
    case '-': return ToLongDouble(x - y);
    case '*': return ToLongDouble(x * y);
    default: return ToLongDouble(x / y);
  }
}

struct Operation {
  const char* name;
  long double a;
  char op;
  long double b;
  long double expected;
};

void PrintTo(const Operation& o, std::ostream* os) { *os << o.name; }

class RangeEdges : public ::testing::TestWithParam<std::tuple<bool, Operation>> {};

TEST_P(RangeEdges, RoundLikeTheEightyBitFormat) {
  const auto& [hardware, o] = GetParam();
#if TARVILON_HAS_HARDWARE_EXTENDED
  const long double got = hardware ? Apply<long double>(o.a, o.op, o.b) : Apply<SoftwareExtended>(o.a, o.op, o.b);
#else
  // Without the x87 format the hardware half of the cases is skipped, not run twice in software.
  if (hardware) GTEST_SKIP() << "no x87 format on this processor";
  const long double got = Apply<SoftwareExtended>(o.a, o.op, o.b);
#endif
  EXPECT_EQ(got, o.expected);
  // Equality treats 0.0 and -0.0 as the same, so the sign needs its own check.
  EXPECT_EQ(std::signbit(got), std::signbit(o.expected));
}

// Ties go to even: 1.5 * 2^-16445 lies between one and two units and becomes two. Adding half a
// unit in the last place to kLargest, whose significand is all ones, carries past the range to
// infinity; a quarter unit leaves it unchanged.
const Operation kOperations[] = {
    {"half_the_smallest_ties_to_zero", kSmallest, '*', 0.5L, 0.0L},
    {"one_and_a_half_smallest_ties_to_two", kSmallest, '*', 1.5L, 2 * kSmallest},
    {"smallest_normal_halved_is_exact", kSmallestNormal, '/', 2.0L, std::ldexp(1.0L, -16383)},
    {"subnormal_keeps_only_its_bits", kSmallestNormal + 3 * kSmallest, '*', 0.25L,
     std::ldexp(1.0L, -16384) + kSmallest},
    {"subnormal_sum_is_exact", kSmallest, '+', kSmallest, 2 * kSmallest},
    {"subnormal_difference_to_positive_zero", -kSmallest, '+', kSmallest, 0.0L},
    {"below_half_the_smallest_is_zero", kSmallest, '/', 3.0L, 0.0L},
    {"negative_underflow_keeps_its_sign", -kSmallest, '*', 0.25L, -0.0L},
    {"largest_doubled_overflows", kLargest, '*', 2.0L, std::numeric_limits<long double>::infinity()},
    {"largest_plus_half_an_ulp_overflows", kLargest, '+', std::ldexp(1.0L, 16383 - 64),
     std::numeric_limits<long double>::infinity()},
    {"largest_plus_less_stays", kLargest, '+', std::ldexp(1.0L, 16383 - 65), kLargest},
    {"sixty_four_bits_tie_to_even", std::ldexp(1.0L, 64), '+', 1.0L, std::ldexp(1.0L, 64)},
    {"sixty_four_bits_tie_up_to_even", std::ldexp(1.0L, 64) + 2, '+', 1.0L, std::ldexp(1.0L, 64) + 4},
    {"a_third", 1.0L, '/', 3.0L, std::ldexp(static_cast<long double>(0xAAAAAAAAAAAAAAABULL), -65)},
};
INSTANTIATE_TEST_SUITE_P(Operations, RangeEdges,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kOperations)),
                         case_names::Printed{});

}  // namespace
}  // namespace numbers
