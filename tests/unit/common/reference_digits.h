// The exact leading digits of a float from the standard library, the reference that the
// fast float digits are checked against, natively and in the 32-bit build under Wine.
#pragma once

#include <charconv>
#include <cstdlib>

#include "common/leading_digits.h"

// A float widened to a double has at most 112 significant digits, so 120 digits after
// the first are all exact, and the first sixteen are the truncation.
inline TLeadingDigits ReferenceDigits(float magnitude) {
  char text[160];
  const auto written = std::to_chars(text, text + sizeof text - 1, static_cast<double>(magnitude),
                                     std::chars_format::scientific, 120);
  *written.ptr = '\0';
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int i = 2; i <= 16; ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  return {digits, std::atoi(text + 123)};
}

inline bool SameDigits(TLeadingDigits a, TLeadingDigits b) {
  return a.Digits == b.Digits && a.Exponent == b.Exponent;
}
