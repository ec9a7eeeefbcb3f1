#include "common/leading_digits.h"

#include <charconv>
#include <cstdlib>

// Exact for every positive finite double: its full decimal expansion has at most 767
// significant digits, and to_chars with a precision writes digits exactly rounded.
TLeadingDigits DoubleLeadingDigits(double magnitude) {
  char text[800];
  const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                     std::chars_format::scientific, 780);
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 2; i <= 16; ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  *written.ptr = '\0';
  const int exponent = std::atoi(text + 783);
  return {digits, exponent};
}
