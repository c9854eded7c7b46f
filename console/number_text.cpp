#include "number_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "whole_rounding.h"

namespace console {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "numbers are formatted at the x87 working precision");

// The magnitude as a digit string times a power of ten: digits * 10^exponent.
struct Decimal {
  std::uint64_t digits = 0;
  int exponent = 0;
};

constexpr int kSignificantDigits = 16;
constexpr std::uint64_t kSmallestFullDigits = 1'000'000'000'000'000;  // 10^15
constexpr std::uint64_t kOneDigitTooMany = 10'000'000'000'000'000;    // 10^16

constexpr std::array<long double, 19> MakeExactPowersOfTen() {
  std::array<long double, 19> powers{};
  long double power = 1;
  for (long double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}

// Up to 10^18 every power of ten fits the 64-bit significand, so the scaling
// of all ordinary values is a single rounding.
constexpr std::array<long double, 19> kExactPowersOfTen = MakeExactPowersOfTen();

long double PowerOfTen(int exponent) {
  if (exponent >= 0 && exponent < static_cast<int>(std::size(kExactPowersOfTen))) {
    return kExactPowersOfTen[static_cast<std::size_t>(exponent)];
  }
  // The compiler's own power by squaring (libgcc's __powixf2), a few roundings
  // at working precision, instead of libm's powl.
  return __builtin_powil(10.0L, exponent);
}

// For the tiniest long doubles the factor itself would overflow, so it is
// applied in two parts there.
long double ScaleByPowerOfTen(long double magnitude, int exponent) {
  constexpr int kLargestFinitePower = std::numeric_limits<long double>::max_exponent10;
  if (exponent > kLargestFinitePower) {
    magnitude *= PowerOfTen(exponent - kLargestFinitePower);
    exponent = kLargestFinitePower;
  }
  return magnitude * PowerOfTen(exponent);
}

// The x87 extended format as it lies in memory: the significand with its
// explicit leading bit, then the sign and the biased exponent.
struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  std::uint16_t padding[3];
};
static_assert(sizeof(ExtendedBits) == sizeof(long double));

// e with 2^e <= magnitude < 2^(e+1), for a finite magnitude above zero; read
// from the bits rather than through libm's ilogbl. A subnormal is first
// scaled by 2^64, which is exact.
int BinaryExponent(long double magnitude) {
  constexpr int kBias = 16383;
  int scaled_by = 0;
  if (magnitude < std::numeric_limits<long double>::min()) {
    magnitude *= 0x1p64L;
    scaled_by = 64;
  }
  const auto bits = std::bit_cast<ExtendedBits>(magnitude);
  return (bits.sign_and_exponent & 0x7FFF) - kBias - scaled_by;
}

// The decimal exponent guessed from the binary one; a single step by ten
// afterwards corrects it.
int EstimateDecimalExponent(long double magnitude) {
  constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
  return RoundHalfAway(BinaryExponent(magnitude) * kLog10Of2);
}

Decimal SixteenDigits(long double magnitude, int estimate) {
  Decimal decimal{.digits = 0, .exponent = estimate - (kSignificantDigits - 1)};
  long double s = ScaleByPowerOfTen(magnitude, (kSignificantDigits - 1) - estimate);
  if (s > static_cast<long double>(kOneDigitTooMany)) {
    s /= 10;
    ++decimal.exponent;
  } else if (s < static_cast<long double>(kSmallestFullDigits)) {
    s *= 10;
    --decimal.exponent;
  }
  decimal.digits = RoundHalfToEven(s);
  // A carry out of sixteen nines leaves a 17th digit; keep sixteen.
  if (decimal.digits == kOneDigitTooMany) {
    decimal.digits = kSmallestFullDigits;
    ++decimal.exponent;
  }
  return decimal;
}

Decimal ToDecimal(long double magnitude) {
  if (magnitude == 0) return {};
  const int estimate = EstimateDecimalExponent(magnitude);
  // Whole numbers in this range are below 2^52 and keep all their digits.
  if (estimate >= 0 && estimate <= kSignificantDigits - 1 && std::floor(magnitude) == magnitude) {
    return {.digits = static_cast<std::uint64_t>(magnitude), .exponent = 0};
  }
  return SixteenDigits(magnitude, estimate);
}

void DropTrailingFractionZeros(std::string& text) {
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

std::string ExponentField(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

std::string PlaceDigits(char sign, const Decimal& decimal) {
  const std::string digits = std::to_string(decimal.digits);
  const int count = static_cast<int>(digits.size());
  std::string text(1, sign);
  if (decimal.exponent == 0) {
    text += digits;
  } else if (decimal.exponent < 0 && -decimal.exponent <= kSignificantDigits) {
    const int fraction_digits = -decimal.exponent;
    if (count > fraction_digits) {
      const auto whole_digits = static_cast<std::size_t>(count - fraction_digits);
      text += digits.substr(0, whole_digits);
      text += '.';
      text += digits.substr(whole_digits);
    } else {
      text += '.';
      text.append(static_cast<std::size_t>(fraction_digits - count), '0');
      text += digits;
    }
    DropTrailingFractionZeros(text);
  } else {
    text += digits.front();
    text += '.';
    text += digits.substr(1);
    DropTrailingFractionZeros(text);
    text += ExponentField(count - 1 + decimal.exponent);
  }
  text += ' ';
  return text;
}

}  // namespace

std::optional<std::string> NumberText(long double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Negative zero compares equal to zero and so gets no minus sign.
  const char sign = value < 0 ? '-' : ' ';
  return PlaceDigits(sign, ToDecimal(std::fabs(value)));
}

}  // namespace console
