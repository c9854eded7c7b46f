#include "number_text_oracle.h"

#include <cstdlib>

namespace numbers_oracle {
namespace {

void DropTrailingFractionZeros(std::string& text) {
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

std::string ExponentField(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

}  // namespace

int EstimateDecimalExponent(int binary_exponent) {
  // log10(2) * 2^44, rounded. Over the whole x87 range e * log10(2) stays
  // more than 7e-6 from a half, far beyond this constant's error, so the
  // integer product rounds as the exact one would, on every processor.
  constexpr std::int64_t kLog10Of2Scaled = 5'295'775'688'670;
  constexpr int kScaleBits = 44;
  const std::int64_t scaled = binary_exponent * kLog10Of2Scaled + (std::int64_t{1} << (kScaleBits - 1));
  return static_cast<int>(scaled >> kScaleBits);  // floor, for negative products too
}

Decimal SixteenDigitsOf(std::uint64_t rounded_s, int exponent) {
  // Sixteen nines that round up leave a 17th digit; keep sixteen.
  if (rounded_s == kOneDigitTooMany) return {.digits = kSmallestFullDigits, .exponent = exponent + 1};
  return {.digits = rounded_s, .exponent = exponent};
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

}  // namespace numbers_oracle
